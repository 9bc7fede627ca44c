# The speech commands and a profile whose microphone is a WAV file next to its folder run in
# the app; a microphone file that is not there stops the script at its line.
# args: --profile $E2E/profiles/microphone-wav.json
until-scene SelectStoryPhone 20
speech "小明" 0.5
speech "小明去上学。" 1
speech-end
speech-error 2
mic samples/voices/cat-en.wav
mic none
mic device
wait 0.5
quit
#--- restart ---
# expect-exit: 1
# args: --profile phone
until-scene SelectStoryPhone 20
mic samples/voices/no-such-line.wav
#--- restart ---
# A profile naming a microphone file that is missing is refused at start.
# before: printf '{"name": "bad-mic", "screen": [1080, 1920], "microphone": "gone.wav"}' > "$DATA/bad-mic.json"
# expect-exit: 2
# args: --profile $DATA/bad-mic.json
quit
