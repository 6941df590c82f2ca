#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/storage/Paths.h"

/// The process: its start, its main loop and its end.
namespace Platform::Application {

/// Sets Qt up and routes its messages to the engine's log. Comes before any other use of the platform that needs
/// Qt; later calls do nothing. Templates are compiled afresh in each run, unless a folder is given to keep them in.
void Initialize(const std::optional<Path>& compiledTemplates = std::nullopt);
/// Whether Initialize was given a folder to keep the compiled templates in.
bool KeepsCompiledTemplates();
/// Chooses how Qt Quick draws, once, before the first window, and logs why: with its software adaptation where
/// OpenGL would only rasterize on the processor, else with OpenGL. The user's QT_QUICK_BACKEND or QSG_RHI_BACKEND
/// has the last word. Later calls do nothing.
void PrepareDrawing();

/// Steps the frame loop in real time until Quit, until the window is closed, or until SIGTERM or SIGINT.
void Run();
void Quit();

void SetTargetFrameRate(int framesPerSecond);

/// True when the game goes to the background (its window is minimised), false when it returns.
Event<bool>& PauseChanged();
Event<bool>& FocusChanged();
/// Raised once, when the main loop has ended.
Event<>& Quitting();

std::string Version();
std::string Identifier();
/// The game's name, as its players know it.
std::string ProductName();

}  // namespace Platform::Application
