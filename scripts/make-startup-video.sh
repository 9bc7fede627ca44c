#!/usr/bin/env bash
# Makes the startup video assets/Videos/Startup.mp4 (about 2.5 s): a sky gradient, the app's
# name fading in, and a short rising chime. Run again only to change the video; the result is
# committed so builds need no ffmpeg.
set -euo pipefail
cd "$(dirname "$0")/.."
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
OUT=assets/Videos/Startup.mp4
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "gradients=s=540x960:c0=0x7fd3ff:c1=0xfff3b0:x0=0:y0=0:x1=0:y1=960:d=2.5:r=30:speed=0.02" \
  -f lavfi -i "sine=f=523:d=0.4,aformat=channel_layouts=mono[a0];sine=f=659:d=0.4[a1];sine=f=784:d=0.8[a2];[a0][a1][a2]concat=n=3:v=0:a=1,afade=t=out:st=1.2:d=0.4,apad=whole_dur=2.5" \
  -filter_complex "[0:v]drawtext=fontfile=$FONT:text='Wordlark':fontsize=96:fontcolor=0x2b4a8b:x=(w-text_w)/2:y=(h-text_h)/2-40:alpha='min(1,t/0.8)',drawtext=fontfile=$FONT:text='words & stories':fontsize=40:fontcolor=0x3d6fb6:x=(w-text_w)/2:y=(h)/2+60:alpha='min(1,max(0,(t-0.6)/0.8))',format=yuv420p[v]" \
  -map "[v]" -map 1:a -t 2.5 -c:v libx264 -preset veryslow -crf 30 -c:a aac -b:a 48k -movflags +faststart "$OUT"
ls -l "$OUT"
