#!/usr/bin/env python3
"""Short synthetic television channels, made with the ffmpeg command from its own test sources.

Run: python3 assets/tools/videos.py  (rewrites assets/video/*.mp4; needs Debian's ffmpeg)
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "video")

SIZE = "160x120"
RATE = 12
SECONDS = 4

CHANNELS = {
    "channel_bars": f"smptebars=size={SIZE}:rate={RATE}",
    "channel_pattern": f"testsrc2=size={SIZE}:rate={RATE}",
    "channel_fractal": f"mandelbrot=size={SIZE}:rate={RATE}",
    "channel_life": f"life=size={SIZE}:rate={RATE}:mold=10:ratio=0.1:death_color=#202060:life_color=#ffd040",
    # Rare-item previews on the offer panel.
    "rare_goldfish": f"gradients=size={SIZE}:rate={RATE}:c0=#ffc83c:c1=#5a2e9a:speed=0.05:seed=7",
    "rare_cake": f"gradients=size={SIZE}:rate={RATE}:c0=#f6d0e0:c1=#60b0ff:speed=0.05:seed=11",
    "rare_cage": f"cellauto=size={SIZE}:rate={RATE}:rule=110:seed=5",
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, source in CHANNELS.items():
        out = os.path.join(OUT, name + ".mp4")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", source, "-t", str(SECONDS),
                        "-c:v", "mpeg4", "-q:v", "10", "-pix_fmt", "yuv420p", "-an", "-map_metadata", "-1",
                        "-fflags", "+bitexact", "-flags:v", "+bitexact", out], check=True)


if __name__ == "__main__":
    main()
