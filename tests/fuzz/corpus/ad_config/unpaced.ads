# Interstitials at every scene change online, as without the families pacing.
[families]
full-screen-pacing = no
