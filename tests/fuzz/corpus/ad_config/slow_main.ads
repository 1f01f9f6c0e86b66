# A slow main network whose first interstitial unit never fills.
[main]
init-latency = 1.5
latency = 0.8

[main unit ca-app-pub-3940256099942544/1033173712]
fill = no

[secondary]
init-error = Game id is not valid

[secondary unit Rewarded_Android]
outcome = skip
