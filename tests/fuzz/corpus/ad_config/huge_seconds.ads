[families]
quiet-after-launch = 99999999999999999999
