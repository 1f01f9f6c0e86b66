[secondary unit Rewarded_Android]
outcome = skip
close-after = -1
