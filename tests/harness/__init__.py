"""What the end-to-end layer, the soak test and the Windows checks share, on the standard library
only: waiting with a deadline, starting an X server, ending processes, a Wine prefix with its
server, and the window's facts (window_facts.json, which the build writes and a unit test compares
with the window)."""
