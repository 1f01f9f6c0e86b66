fill = no
[nowhere]
x = y
