[main
fill = no
