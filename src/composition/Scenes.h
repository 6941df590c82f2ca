#pragma once

// One function per scene, each in the file of its name, that adds what the scene holds of the other features.

namespace Plumtide::Composition {

void ComposeLobby();
void ComposeRound();
void ComposeResults();
void ComposeClubhouse();
/// A friend's clubhouse, keyed by the visit that opens it.
void ComposeFriendClubhouse();
void ComposeIntroCinematic();

}  // namespace Plumtide::Composition
