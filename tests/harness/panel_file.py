"""The panel's reading rules for a text file, in Python: what the panel shows of it."""


def decoded_text(path):
    """The file's text as the panel shows it, decoded by the panel's reading rules, with one
    "\\n" per line break."""
    with open(path, "rb") as file:
        data = file.read()
    if data.startswith(b"\xef\xbb\xbf"):
        try:
            text = data[3:].decode("utf-8")
        except UnicodeDecodeError:
            text = ""
    elif data.startswith(b"\xff\xfe"):
        text = data[2:len(data) - len(data) % 2].decode("utf-16-le")
    elif data.startswith(b"\xfe\xff"):
        text = data[2:len(data) - len(data) % 2].decode("utf-16-be")
    else:
        text = data.decode("cp1250", errors="replace")
    return text.split("\0")[0].replace("\r\n", "\n").replace("\r", "\n")
