"""The sound effects. Whatever has a pitch is in C major, like the music."""

from library import route, save, trimmed
from synth import *

# Sounds that come in quick succession share a channel, so that they cannot crowd the others out.
COUNTING = {"Group": {"GroupId": 2}}
# What is heard all the time is never quite the same twice.
VARIED = {"MinPitch": 0.98, "MaxPitch": 1.02, "MaxPan": 0.15}


def effect(name, *takes, room=0.12, **settings):
    save(name, *[trimmed(reverb(take, room)) for take in takes], **{"AudioMixerGroup": route("Effects")} | settings)


def stinger(name, sound):
    effect(f"Stingers/stg_pt_{name}", sound, room=0.25, Priority=5, volume=0.9)


def ambient(name, *takes):
    effect(f"Clubhouse/Ambient/sfx_ambient_{name}", *takes, room=0.4, Priority=-1, MaxPan=0.6,
           AudioMixerGroup=route("Ambient", "Ambient"))


def fanfare(lead_in, chord, gap=0.12, hold=0.8):
    arrival = gap * len(lead_in.split())
    return mix(run(horn, lead_in, gap, gap), 0.5 * run(marimba, lead_in, gap),
               (arrival, 0.6 * run(horn, chord, 0, hold)), (arrival, 0.5 * run(bell, chord, 0.03)),
               (arrival, 0.6 * thump()), (arrival, sparkle(hold)))


def shimmer(notes, gap=0.06):
    return mix(run(bell, notes, gap), (gap, sparkle(gap * len(notes.split()) + 0.2)))


def coins(count, seconds):
    return scatter(coin, "C7 E7 G6 A6 D7", count, seconds)


def cash_register():
    return mix(tap(0.08, 800, 4000), (0.07, knock("G4")), (0.14, run(bell, "G6 C7", 0.05)), (0.2, 0.5 * coins(5, 0.3)))


def daub(note):
    return mix(pop(note, 0.12), 0.45 * thump(0.08), 0.2 * tap(0.04, 600, 2500))


def interface():
    effect("Generic/sfx_button_tap", pop("G5", 0.07), volume=0.55, **VARIED)
    effect("Generic/sfx_button_release", pop("C6", 0.05), volume=0.35, **VARIED)
    effect("Generic/sfx_pop_up_opened", mix(0.4 * whoosh(0.2), (0.08, run(pop, "E5 A5", 0.06))), volume=0.55)
    effect("Generic/sfx_pop_up_closed", mix(0.4 * whoosh(0.18, 2400, 400), run(pop, "G5 C5", 0.06)), volume=0.45)
    effect("Generic/sfx_list_item_appear", pop("E5"), pop("G5"), pop("A5"), volume=0.4, **COUNTING)
    effect("Generic/sfx_tap_buy", mix(pop("G5"), (0.05, run(coin, "E6 C7"))), volume=0.8)
    effect("Generic/sfx_tap_inventoryitem", run(marimba, "A5"), volume=0.5, **VARIED)
    effect("Generic/sfx_tap_switchtabs", run(knock, "D5 G5", 0.05), volume=0.55)
    effect("Generic/LevelUp/sfx_player_levelup", mix(0.5 * whoosh(0.6), shimmer("C5 E5 G5 C6 E6 G6 C7")), volume=0.6)
    effect("Generic/Missions/sfx_mission_complete", mix(run(marimba, "G5 C6 E6", 0.09), (0.27, shimmer("G6"))))
    effect("Generic/Missions/sfx_mission_give", mix(0.5 * whoosh(0.25), (0.15, run(steel_pan, "E5 G5", 0.1))))
    effect("Shop/sfx_shop_purchase_succes", cash_register())


def rewards():
    for name, sound in {
        "coins": coins(5, 0.25),
        "collectibles": run(steel_pan, "G5 D6", 0.08, 0.2),
        "diamonds": run(bell, "E6 A6 E7", 0.05),
        "energy": mix(glide(hertz("C5"), hertz("C6"), 0.16, (1, 0.3, 0.2)), (0.12, 0.6 * run(bell, "G6"))),
        "experiencepoints": run(bell, "C6 G6", 0.06),
        "hearts": mix(run(pop, "E5 A5", 0.12), (0.12, 0.5 * run(flute, "A5", seconds=0.3))),
        "supplies": run(knock, "C5 E5 G5", 0.06),
        "tickets": mix(repeated(tap(0.04, 1500, 5000), 3, 0.045), (0.12, run(marimba, "D6"))),
    }.items():
        effect(f"Generic/Reward/sfx_reward_{name}", sound, volume=0.6, **COUNTING)


def stingers():
    stinger("reward_experiencepoints", shimmer("G5 A5 C6 D6 E6"))
    stinger("first bingo", fanfare("G4 C5 E5 G5 E5", "E5 G5 C6", 0.1, 1))
    stinger("game_music_transition", mix(whoosh(0.7), run(marimba, "C5 D5 E5 G5 A5 C6 D6 E6", 0.075), (0.6, thump())))
    stinger("levelup", fanfare("C5 C5 C5 G4 C5 E5", "C5 E5 G5 C6", 0.12, 1.2))
    stinger("powerup_obtained", mix(run(steel_pan, "C5 G5 C6", 0.06, 0.2), (0.12, sparkle(0.3))))
    stinger("celebration_a", fanfare("E5 G5 A5 G5 D5 G5", "E5 G5 C6", 0.14, 1.3))
    stinger("reward_collect_normal", shimmer("C6 E6 G6"))
    stinger("reward_collect_special", mix(shimmer("G5 C6 E6 G6 C7"), 0.6 * run(steel_pan, "C5 G5", 0)))
    stinger("reward_collect_very_special", mix(fanfare("C5 E5 G5", "E5 G5 C6"), (0.36, 0.5 * shimmer("C6 E6 G6 C7"))))
    stinger("purchase_succesfull", mix(cash_register(), (0.25, fanfare("G4", "C5 E5 G5", hold=0.5))))


def bingo_round():
    rolling = shaped(noise(0.5, 150, 900) * (0.6 + 0.4 * np.sin(2 * np.pi * 17 * clock(0.5))), 0.08, 0.25)
    effect("Game/Balls/sfx_bingoballset_announcement", mix(pop("C5"), 0.5 * rolling), volume=0.4, **VARIED)
    effect("Game/Balls/sfx_ball_rolling_stopped", mix(knock("G5"), (0.07, 0.4 * knock("G5"))), volume=0.4, **VARIED)
    effect("Game/sfx_daub_valid_default", daub("C5"), daub("E5"), daub("G5"), MaxPan=0.15)
    effect("Game/sfx_daub_invalid_default", run(knock, "E4 C4", 0.09), volume=0.7)
    effect("Game/sfx_callbingo_win", mix(run(steel_pan, "C5 E5 G5 C6", 0.08), (0.24, shimmer("E6 G6 C7"))), Priority=5)
    effect("Game/sfx_callbingo_badcall", mix(run(horn, "F4 E4", 0.18, 0.18), (0.36, run(horn, "D4", seconds=0.5))),
           volume=0.7)
    effect("Game/sfx_bingo_counter_alert", run(bell, "A5 E6 A5 E6", 0.13), volume=0.7)
    effect("Game/sfx_countdown_tick", knock("C6"), volume=0.5)
    effect("Game/sfx_highscore_change", mix(0.4 * whoosh(0.2), (0.1, run(marimba, "D5 G5"))), volume=0.5)
    effect("Game/sfx_round_start_overlay", mix(0.6 * whoosh(0.4), (0.1, fanfare("G4 C5", "C5 E5 G5", hold=0.5))))
    effect("Game/sfx_round_end_overlay", mix(run(steel_pan, "G5 E5 D5", 0.15), (0.45, run(steel_pan, "C4 G4 C5", 0.02))))

    for name, notes in {"linebingo": "C5 D5 E5 G5 A5", "skiplinebingo": "C5 G5 E6", "4corners": "C5 C6 G5 G6",
                        "2by2block": "E5 E5 A5 A5", "flower": "G5 C6 D6 C6 E6", "3line": "C6 D6 E6"}.items():
        effect(f"Game/Patterns/sfx_pattern_{name}", mix(run(marimba, notes, 0.08), 0.4 * shimmer(notes, 0.08)), volume=0.7)

    effect("Game/PowerUps/sfx_powerup_energy_gained", glide(hertz("G5"), hertz("G6"), 0.14, (1, 0.2)), volume=0.4)
    for name, sound in {
        "buttontrigger": mix(thump(), 0.6 * whoosh(0.35), 0.6 * glide(hertz("C4"), hertz("C6"), 0.35, (1, 0.3), 1)),
        "singledaub": mix(daub("C6"), sparkle(0.2)),
        "doubledaub": mix(daub("G5"), (0.13, daub("C6")), sparkle(0.3)),
        "tripledaub": mix(daub("E5"), (0.13, daub("G5")), (0.26, daub("C6")), sparkle(0.5)),
        "instantbingo": mix(thump(), shimmer("C5 G5 C6 E6 G6 C7", 0.045)),
        "doublereward": mix(run(steel_pan, "C5 G5", 0.07, 0.1), (0.2, run(steel_pan, "C6 G6", 0.07, 0.3))),
        "coinbooster": coins(12, 0.6),
        "energyrefill": mix(glide(hertz("C4"), hertz("G5"), 0.5, (1, 0.4, 0.2), 0.3), (0.45, shimmer("G6"))),
        "freereward": mix(pop("C5"), (0.08, shimmer("A5 C6 E6 A6"))),
    }.items():
        effect(f"Game/PowerUps/sfx_powerup_{name}", sound, volume=0.8, Priority=2)

    effect("Result/sfx_celebration", mix(scatter(lambda f: tap(0.1, f, 3 * f), "C5 G5 C6", 6, 0.7), sparkle(1.2)), volume=0.6)
    effect("Result/sfx_prizehighlight", shimmer("E6 G6"), volume=0.7)


def lobby():
    flick = tap(0.07, 1200, 5000)
    effect("Lobby/sfx_card_selection", mix(0.6 * flick, run(marimba, "G5")), volume=0.6)
    effect("Lobby/sfx_cards_reveal", mix(repeated(flick, 4, 0.08), 0.5 * run(marimba, "C5 E5 G5 C6", 0.08)), volume=0.7)
    effect("Lobby/sfx_game_mode_changed", mix(0.6 * whoosh(0.25), (0.1, run(marimba, "A5 D6"))), volume=0.6)
    effect("Lobby/sfx_match_countdown_tick", mix(knock("G5"), 0.4 * run(marimba, "G5")), volume=0.55)
    effect("Lobby/Friends/sfx_friend_invited", run(pop, "G5 A5", 0.09), volume=0.7)
    effect("Lobby/Friends/sfx_friend_join", run(steel_pan, "C5 E5 G5", 0.08, 0.2), volume=0.7)
    effect("Lobby/Friends/sfx_friend_left", run(marimba, "G5 E5 C5", 0.1), volume=0.55)
    effect("Lobby/CardReveal/sfx_cardpack_movingcard", whoosh(0.28, 1200, 3500), volume=0.45)
    effect("Lobby/CardReveal/sfx_cardpack_tearpack",
           mix(*[(0.016 * i, (0.4 + i / 25) * tap(0.03, 900 + 70 * i, 5500, i)) for i in range(20)]), volume=0.55)
    effect("Lobby/PowerUp/sfx_powerups_rolling", run(knock, "C5 E5 G5 " * 5, 0.07), volume=0.5)
    for metal, notes in {"silver": "G5 C6", "gold": "G5 C6 E6 G6", "diamond": "G5 C6 E6 G6 C7 E7"}.items():
        effect(f"Lobby/CardReveal/sfx_bingo_{metal}_reveal", shimmer(notes, 0.07), room=0.25, volume=0.8)
    for rarity, lead_in in {"rare": "G4", "epic": "E4 G4 C5", "legendary": "C4 E4 G4 C5 D5"}.items():
        effect(f"Lobby/PowerUps/sfx_powerup_{rarity}celebration", fanfare(lead_in, "C5 E5 G5", 0.08, 0.6), volume=0.8)


def clubhouse():
    effect("Clubhouse/BuildMode/sfx_item_selection", pop("A5"), volume=0.6, **VARIED)
    effect("Clubhouse/BuildMode/sfx_item_swap", mix(0.5 * whoosh(0.16), (0.1, knock("C5")), (0.1, pop("G5"))), volume=0.7)
    effect("Clubhouse/BuildMode/sfx_item_remove", mix(glide(700, 200, 0.18), 0.5 * whoosh(0.2, 2000, 400)), volume=0.6)
    effect("Clubhouse/BuildMode/sfx_new_item_placed", mix(thump(), knock("C4"), (0.08, 0.6 * shimmer("C6 E6 G6"))))
    effect("Clubhouse/BuildMode/sfx_swap_menu_done", run(marimba, "G5 C6", 0.09), volume=0.7)
    effect("Clubhouse/Catalog/sfx_catalog_flippage", mix(whoosh(0.22, 3500, 1200), (0.17, 0.6 * tap(0.06, 400, 2500))),
           volume=0.5, **VARIED)
    effect("Clubhouse/Catalog/sfx_catalog_stamp", mix(thump(0.15), 0.7 * tap(0.06, 300, 2000), 0.5 * knock("G3")))
    effect("Clubhouse/Catalog/sfx_item_progress_toast", run(bell, "E6 G6", 0.1), volume=0.55)
    effect("Clubhouse/sfx_section_unlocked", mix(run(knock, "G4 G4 G4", 0.14), (0.45, fanfare("C5 E5", "E5 G5 C6"))),
           Priority=5)
    effect("Clubhouse/sfx_section_reward_collected", mix(shimmer("C6 E6 G6 C7"), (0.1, 0.6 * coins(6, 0.4))))
    effect("Clubhouse/sfx_utility_item_used", mix(run(pop, "C5 E5 G5 C6", 0.05), (0.15, sparkle(0.3))), volume=0.8)


def deliveries():
    effect("Clubhouse/DeliveryTruck/sfx_deliverytruck_enginedriving", engine(3, 62, 78), volume=0.6, SpatialBlend=0.7,
           Is3D=True, AudioRolloffMode="Linear", MinDistance=8, MaxDistance=40, DopplerLevel=0.5)
    effect("Clubhouse/DeliveryTruck/sfx_deliverytruck_stopping",
           mix(engine(0.9, 76, 42), (0.6, 0.5 * tap(0.5, 2500, 7000))), volume=0.55)
    effect("Clubhouse/DeliveryTruck/sfx_deliverytruck_honk", repeated(run(horn, "E4 G4", 0, 0.16), 2, 0.21), volume=0.7)
    effect("Clubhouse/DeliveryTruck/sfx_deliverytruck_openbox",
           mix(tap(0.12, 400, 2500), (0.1, pop("C5")), (0.16, 0.6 * shimmer("G5 C6 E6"))))
    effect("Clubhouse/DeliveryTruck/sfx_safe_falling", shaped(glide(1600, 500, 0.9, decay=0), 0.2, 0.1), volume=0.35)
    effect("Clubhouse/sfx_safe_dropimpact", mix(thump(0.4), 0.6 * tap(0.25, 100, 1200), (0.18, 0.4 * knock("C4"))))


def furniture():
    bang = mix(thump(0.3), tap(0.5, 200, 2500))
    for name, sound in {
        "bar": mix(run(coin, "A6 C7", 0.12), (0.2, 0.15 * tap(0.6, 3000, 8000))),
        "kitchen": mix(repeated(knock("D5"), 3, 0.12), (0.3, 0.4 * tap(0.9, 2500, 7000))),
        "roulettetable": mix(*[(0.03 * i + 0.004 * i * i, (1 - i / 20) * knock("A5")) for i in range(14)]),
        "slotmachine": mix(run(pop, "C6 G5 E5 " * 3, 0.06), (0.6, coins(6, 0.3))),
        "tikibar": run(steel_pan, "G4 C5 E5 D5 C5", 0.13, 0.2),
        "fireworks": mix(0.2 * glide(700, 1900, 0.4, decay=0), (0.42, bang), (0.55, sparkle(0.6))),
        "prizestand": shimmer("E5 G5 E6 C6", 0.1),
        "musicstage": mix(run(ukulele, "C4 F4 A4 C5", 0.02, 0.3), (0.3, run(ukulele, "C4 E4 G4 C5", 0.02, 0.8))),
        "pool": mix(tap(0.6, 500, 4000), (0.1, 0.4 * scatter(lambda f: glide(f, 1.6 * f, 0.06), "C5 E5 A5", 7, 0.5))),
        "cashregister": cash_register(),
        "engineidle": engine(1.3, 50, 56),
    }.items():
        effect(f"Clubhouse/Item/sfx_item_{name}", sound, volume=0.6)


def surroundings():
    cry = mix(glide(1300, 1900, 0.07, (1, 0.5, 0.3), 0), (0.06, glide(1900, 1150, 0.25, (1, 0.5, 0.3), 2)))
    chirp = glide(2600, 3900, 0.06, decay=1)
    ambient("waves", whoosh(4, 300, 1400), whoosh(5, 900, 250))
    ambient("gulls", repeated(cry, 2, 0.42), repeated(cry, 4, 0.33))
    ambient("birds", repeated(chirp, 3, 0.11), repeated(repeated(chirp, 2, 0.08), 3, 0.4))
    ambient("chimes", *[scatter(bell, "C6 D6 E6 G6 A6", 7, 2, seed) for seed in (1, 2)])
    ambient("glasses", *[scatter(coin, "A6 C7 D7", 3, 0.9, seed) for seed in (1, 2)])


def main():
    for family in (interface, rewards, stingers, bingo_round, lobby, clubhouse, deliveries, furniture, surroundings):
        family()


if __name__ == "__main__":
    main()
