#!/usr/bin/env python3
"""Synthesised placeholder sounds for every clip the game registers: small 16-bit mono WAV files.

Each clip is a few tones or a noise burst shaped by an envelope, so the desktop build makes sound
without any recorded material. Run: python3 assets/tools/clips.py  (writes assets/clips/*.wav)
"""
import math
import os
import random
import struct

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "clips")


def write(name, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    header += b"data" + struct.pack("<I", len(data))
    with open(os.path.join(OUT, name + ".wav"), "wb") as f:
        f.write(header + data)


def tone(freqs, seconds, volume=0.4, decay=4.0, sweep=0.0):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, t * 200)
        f = freqs[min(len(freqs) - 1, int(t / seconds * len(freqs)))] * (1 + sweep * t)
        out.append(volume * env * math.sin(2 * math.pi * f * t))
    return out


def noise(seconds, volume=0.4, decay=8.0, seed=1):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    return [volume * math.exp(-decay * i / RATE) * (rng.random() * 2 - 1) for i in range(n)]


def melody(notes, beat, volume=0.25):
    out = []
    for f in notes:
        out += tone([f], beat, volume, decay=2.0)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    c, d, e, g, a = 262, 294, 330, 392, 440
    clips = {
        "menu_music": melody([c, e, g, e, d, g, c, e] * 2, 0.3),
        "gameplay_music": melody([a, g, e, g, a, c * 2, a, g] * 2, 0.25),
        "click_button": tone([880], 0.06, decay=30),
        "click_play_button": tone([660, 990], 0.12, decay=15),
        "click_in_settings": tone([740], 0.06, decay=30),
        "click_ad_button": tone([520, 780], 0.12, decay=15),
        "panel_appear": tone([400], 0.25, sweep=2.0),
        "panel_disappear": tone([800], 0.25, sweep=-1.5),
        "cat_attack": noise(0.15, decay=20),
        "car_pick": tone([500, 700], 0.12),
        "cat_drop": noise(0.2, decay=15, seed=2),
        "cat_throw": tone([300], 0.2, sweep=3.0),
        "cat_speak": tone([700, 900, 600], 0.4, decay=3, sweep=0.5),
        "task_update": tone([c * 2, e * 2], 0.25),
        "task_complete": tone([c * 2, e * 2, g * 2], 0.5, decay=2.5),
        "granny_dialogue_1": tone([180, 220, 200], 0.8, decay=1.5),
        "granny_dialogue_2": tone([200, 160, 240], 0.8, decay=1.5),
        "granny_hurt_1": tone([300, 200], 0.4, sweep=-0.8),
        "granny_hurt_2": tone([260, 180], 0.4, sweep=-0.8),
        "granny_attack_music": melody([a, a, g, a, c * 2, a] * 2, 0.18, volume=0.3),
        "granny_attack": noise(0.3, decay=10, seed=3),
        "granny_run_alert": tone([880, 620, 880, 620], 0.8, volume=0.35, decay=1.0),
        "balloon_pop": noise(0.1, volume=0.6, decay=40, seed=4),
        "object_break": noise(0.4, volume=0.5, decay=8, seed=5),
        "walk": noise(0.5, volume=0.1, decay=0.5, seed=6),
        "ball_shot": tone([g, c * 2, e * 2, g * 2], 0.5, decay=3),
        "dart_hit": noise(0.08, volume=0.5, decay=50, seed=7),
        "weapon_bat_hit": noise(0.2, volume=0.6, decay=25, seed=7),
        "weapon_gun_shot": tone([1200, 600], 0.12, volume=0.35, decay=20, sweep=-2.0),
        "weapon_bullet_hit": noise(0.08, volume=0.4, decay=45, seed=8),
        "weapon_punch_hit": noise(0.25, volume=0.55, decay=18, seed=9),
        "weapon_taser_zap": tone([1800, 2200, 1600, 2400], 0.3, volume=0.25, decay=6),
        "granny_slip": tone([500, 300], 0.45, volume=0.35, decay=3, sweep=-1.2),
        "trap_snap": noise(0.06, volume=0.7, decay=60, seed=10),
        "cat_poop": tone([140, 90], 0.25, volume=0.45, decay=9, sweep=-1.0),
        "mg_food_collect": tone([e * 2, g * 2], 0.18, decay=10),
        "mg_rat_squeak": tone([1800, 2200, 1600], 0.15, volume=0.3, decay=12, sweep=1.0),
        "mg_rat_catch": noise(0.12, volume=0.4, decay=25, seed=8),
        "mg_ring_pass": tone([g * 2, c * 4], 0.3, decay=5, sweep=0.4),
        "cake_fuse": noise(1.0, volume=0.18, decay=0.3, seed=11),
        "cake_birthday": melody([g, g, a, g, c * 2, 494, g, g, a, g, d * 2, c * 2], 0.22),
        "cake_blast": noise(0.9, volume=0.8, decay=4.5, seed=12),
        "cage_mouse_squeak": tone([2000, 2600, 1900], 0.16, volume=0.3, decay=11, sweep=1.2),
        "cage_mouse_catch": tone([g * 2, c * 4], 0.2, volume=0.3, decay=9),
        # The guard dog's chase: two barks and a growl, looped while it runs after the cat.
        "dog_chase": (tone([520, 380], 0.16, volume=0.5, decay=10, sweep=-1.5) + [0.0] * 1800
                      + tone([560, 400], 0.16, volume=0.5, decay=10, sweep=-1.5)
                      + noise(0.35, volume=0.12, decay=3, seed=11) + [0.0] * 4000),
    }
    for name, samples in clips.items():
        write(name, samples)


if __name__ == "__main__":
    main()
