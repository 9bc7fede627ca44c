say "open
