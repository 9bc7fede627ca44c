"""Short videos drawn frame by frame from code (Canvas pictures), encoded by ffmpeg as H.264
MP4 without sound: the video boards of the stories.

Encoding runs on one thread with bit-exact flags, so the same ffmpeg writes the same bytes.
"""
import os
import subprocess
import tempfile


def write_video(path, draw, width, height, fps, seconds):
    """draw(canvas, t) paints the frame at t seconds on a fresh canvas of the video's size."""
    from storykit.media import Canvas
    frames = int(round(fps * seconds))
    with tempfile.TemporaryDirectory() as tmp:
        for i in range(frames):
            canvas = Canvas(width, height)
            draw(canvas, i / fps)
            with open(os.path.join(tmp, "f%04d.png" % i), "wb") as f:
                f.write(canvas.png())
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-framerate",
                        str(fps), "-i", os.path.join(tmp, "f%04d.png"), "-c:v", "libx264",
                        "-preset", "veryslow", "-crf", "30", "-pix_fmt", "yuv420p", "-threads",
                        "1", "-movflags", "+faststart", "-map_metadata", "-1", "-fflags",
                        "+bitexact", "-flags:v", "+bitexact", path], check=True)
    print("%s: %d x %d, %d frames" % (os.path.basename(path), width, height, frames))
