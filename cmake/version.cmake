# The program's version, for the desktop build and the web page alike.
set(CistaMzdaVersion 1.0.0)
