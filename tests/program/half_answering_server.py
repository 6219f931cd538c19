#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kornyavka developers
# SPDX-License-Identifier: MIT
"""A server that takes connections and answers half or not at all, on loopback or a local socket only, for the
start-up tests: a session bus that is silent after accepting, or that answers the authentication (OK to any AUTH)
and then nothing; an X server that is silent after accepting.

Usage: half_answering_server.py KIND BEHAVIOUR [FOLDER]
  KIND: tcp, nonce-tcp (its nonce file in FOLDER), unix (a socket in FOLDER), abstract, unixexec (prints the address
        that starts this script on standard input and output), stdio (serves standard input and output once),
        x-unix (a free display number N: /tmp/.X11-unix/XN and its abstract twin), x-tcp (127.0.0.1:6000+N)
  BEHAVIOUR: silent or auth
Prints one line, the bus address to use (or the display, ":N" or "127.0.0.1:N"), then serves until SIGTERM.
"""

import os
import signal
import socket
import sys
import threading


def serve(read, write, behaviour, nonce=None):
    """One connection: silent, or the authentication answered and then silence."""
    if nonce is not None:
        received = b""
        while len(received) < len(nonce):
            chunk = read(len(nonce) - len(received))
            if not chunk:
                return
            received += chunk
        if received != nonce:
            return
    buffer = b""
    while True:
        chunk = read(4096)
        if not chunk:
            return
        if behaviour == "silent":
            continue
        buffer += chunk
        while b"\r\n" in buffer:
            line, buffer = buffer.split(b"\r\n", 1)
            line = line.lstrip(b"\0")
            if line.startswith(b"AUTH"):
                write(b"OK 0123456789abcdef0123456789abcdef\r\n")
            elif line.startswith(b"NEGOTIATE_UNIX_FD"):
                write(b"ERROR\r\n")
            elif line.startswith(b"BEGIN"):
                # What follows is the Hello call, never answered.
                behaviour = "silent"
                buffer = b""
                break


def serve_socket(connection, behaviour, nonce):
    with connection:
        serve(connection.recv, connection.sendall, behaviour, nonce)


def accept_forever(listener, behaviour, nonce=None):
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve_socket, args=(connection, behaviour, nonce), daemon=True).start()


def free_display(bind):
    """The first display number from 50 on whose sockets can be bound."""
    for number in range(50, 200):
        try:
            return number, bind(number)
        except OSError:
            continue
    sys.exit("no free display number")


def main():
    kind, behaviour = sys.argv[1], sys.argv[2]
    folder = sys.argv[3] if len(sys.argv) > 3 else None
    removed = []

    def finish(*_):
        for path in removed:
            try:
                os.unlink(path)
            except OSError:
                pass
        os._exit(0)

    signal.signal(signal.SIGTERM, finish)
    signal.signal(signal.SIGINT, finish)
    listeners = []
    nonce = None
    if kind == "stdio":
        serve(lambda size: os.read(0, size), lambda data: os.write(1, data), behaviour)
        return
    if kind == "unixexec":
        print(f"unixexec:path={sys.executable},argv1={os.path.abspath(__file__)},argv2=stdio,argv3={behaviour}", flush=True)
        signal.pause()
    if kind in ("tcp", "nonce-tcp"):
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listeners.append(listener)
        port = listener.getsockname()[1]
        if kind == "nonce-tcp":
            nonce = os.urandom(16)
            noncefile = os.path.join(folder, "nonce")
            with open(noncefile, "wb") as file:
                file.write(nonce)
            address = f"nonce-tcp:host=127.0.0.1,port={port},noncefile={noncefile}"
        else:
            address = f"tcp:host=127.0.0.1,port={port}"
    elif kind == "unix":
        path = os.path.join(folder, "bus")
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(path)
        removed.append(path)
        listeners.append(listener)
        address = f"unix:path={path}"
    elif kind == "abstract":
        name = f"kornyavka-test-bus-{os.getpid()}"
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind("\0" + name)
        listeners.append(listener)
        address = f"unix:abstract={name}"
    elif kind == "x-unix":
        os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)

        def bind_local(number):
            path = f"/tmp/.X11-unix/X{number}"
            if os.path.exists(path) or os.path.exists(f"/tmp/.X{number}-lock"):
                raise OSError("taken")
            abstract = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            abstract.bind("\0" + path)
            named = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            named.bind(path)
            removed.append(path)
            return [abstract, named]

        number, bound = free_display(bind_local)
        listeners.extend(bound)
        address = f":{number}"
    elif kind == "x-tcp":

        def bind_tcp(number):
            listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            listener.bind(("127.0.0.1", 6000 + number))
            return [listener]

        number, bound = free_display(bind_tcp)
        listeners.extend(bound)
        address = f"127.0.0.1:{number}"
    else:
        sys.exit(f"unknown kind {kind}")
    for listener in listeners:
        listener.listen(16)
        threading.Thread(target=accept_forever, args=(listener, behaviour, nonce), daemon=True).start()
    print(address, flush=True)
    signal.pause()


if __name__ == "__main__":
    main()
