"""The caller, spoken by flite."""

import subprocess
import tempfile
import wave

from library import route, save, trimmed
from synth import *

LETTERS = ("bee", "eye", "en", "gee", "oh")  # spelt as they are said
BALLS_PER_LETTER = 15
# The caller has one mouth: all lines share a channel, and praise never cuts a call short.
CALLER = 1
PRAISE, CALL = 0, 1


def speak(text, pitch=190, stretch=1.05):
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["flite", "-voice", "slt", "--setf", f"int_f0_target_mean={pitch}",
                        "--setf", f"duration_stretch={stretch}", "-t", text, "-o", file.name], check=True)
        with wave.open(file.name) as spoken:
            rate = spoken.getframerate()
            samples = np.frombuffer(spoken.readframes(spoken.getnframes()), "<i2") / 32768
    resampled = np.fft.irfft(np.fft.rfft(samples), len(samples) * RATE // rate)
    # More presence, to carry over the music.
    clear = band(resampled, 120, 7500) + 0.8 * band(resampled, 2000, 5500)
    return trimmed(reverb(trimmed(clear, 0.02), 0.06, 0.3))


def line(name, *takes, rank=CALL):
    save(name, *takes, AudioMixerGroup=route("Voice"), Priority=8, Group={"GroupId": CALLER, "GroupPriority": rank})


def cheer(text):
    return speak(text, pitch=215, stretch=1.1)


def main():
    for ball in range(1, len(LETTERS) * BALLS_PER_LETTER + 1):
        letter = LETTERS[(ball - 1) // BALLS_PER_LETTER]
        line(f"Game/VoiceOvers/Balls/sfx_voiceover_ball{ball:02}", speak(f"{letter}, {ball}."))
    for name, text in {"bingo": "Bingo!", "doublebingo": "Double bingo!", "multibingo": "Multi bingo!",
                       "coverallbingo": "Full card! Bingo!", "firstplace": "Bingo! First place!"}.items():
        line(f"Game/VoiceOvers/Bingo/sfx_voiceover_{name}", cheer(text))
    line("Game/VoiceOvers/GoodJob/sfx_voiceover_goodjob", *map(cheer, ("Good job!", "Lovely!", "Well done!")), rank=PRAISE)
    line("Game/VoiceOvers/sfx_voiceover_gamestart", cheer("Here we go!"))
    line("Game/VoiceOvers/sfx_voiceover_roundover", speak("The round is over."))
    line("Lobby/VoiceOvers/sfx_voiceover_matchload", cheer("Get ready!"))


if __name__ == "__main__":
    main()
