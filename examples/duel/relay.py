#!/usr/bin/env python3
"""Pairs the duel's players two by two, and passes each one's messages on to the other.

It speaks just enough KCP for messages that fit one segment; docs/network.md has the formats.
"""

import argparse
import random
import select
import signal
import socket
import struct
import time

HELLO = struct.Struct(">iiIIHII")  # size, type, conv, identify, clock tag, check sum, map
SEGMENT = struct.Struct("<IBBHIIII")  # conv, cmd, frg, wnd, ts, sn, una, len
FRAME = struct.Struct(">ii")  # size, type
DATA, ACKNOWLEDGEMENT = 81, 82
PING, PONG, CONNECT, WELCOME = 12, 13, 51, 52
PAIRED, COMMAND, RIVAL_LEFT = 100, 101, 102  # as in scripts/versus.lua
WINDOW = 32
RESEND_SECONDS = 0.03
SILENCE_SECONDS = 25  # a client pings after ten


class Player:
    """One client's reliable, ordered messages, in both directions."""

    def __init__(self, conv):
        self.conv = conv
        self.rival = None
        self.heard = time.monotonic()
        self.sent = self.received = 0
        self.unacknowledged = {}  # number: [message, when it is due]
        self.early = {}  # number: message
        self.to_acknowledge = []

    def send(self, kind, payload=b""):
        self.unacknowledged[self.sent] = [FRAME.pack(4 + len(payload), kind) + payload, 0]
        self.sent += 1

    def take(self, datagram):
        """Yields the messages that the datagram makes ready."""
        while len(datagram) >= SEGMENT.size:
            conv, command, _, _, stamp, number, next_wanted, size = SEGMENT.unpack_from(datagram)
            if conv != self.conv:
                break
            self.heard = time.monotonic()
            message, datagram = datagram[SEGMENT.size:][:size], datagram[SEGMENT.size + size:]
            self.unacknowledged = {n: entry for n, entry in self.unacknowledged.items() if n >= next_wanted}
            if command == ACKNOWLEDGEMENT:
                self.unacknowledged.pop(number, None)
            elif command == DATA and number < self.received + WINDOW:
                self.to_acknowledge.append((stamp, number))
                if number >= self.received:
                    self.early[number] = message
        while self.received in self.early:
            self.received += 1
            yield self.early.pop(self.received - 1)

    def due_segments(self, now):
        def segment(command, stamp, number, message=b""):
            return SEGMENT.pack(self.conv, command, 0, WINDOW, stamp, number, self.received, len(message)) + message

        while self.to_acknowledge:
            yield segment(ACKNOWLEDGEMENT, *self.to_acknowledge.pop(0))
        for number, entry in list(self.unacknowledged.items())[:WINDOW]:
            if entry[1] <= now:
                entry[1] = now + RESEND_SECONDS
                yield segment(DATA, 0, number, entry[0])


class Relay:
    def __init__(self, address, loss):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.bind(address)
        self.loss = loss
        self.random = random.Random(1)
        self.players = {}  # by address
        self.waiting = None
        self.datagrams = self.lost = 0

    def survives(self):
        lost = self.random.random() < self.loss
        self.datagrams += 1
        self.lost += lost
        return not lost

    def admit(self, address, conv):
        player = self.players[address] = Player(conv)
        player.send(WELCOME)
        if not self.waiting:
            self.waiting = player
            return
        player.rival, self.waiting.rival, self.waiting = self.waiting, player, None
        player.rival.send(PAIRED, bytes([1]))
        player.send(PAIRED, bytes([2]))

    def dismiss(self, address):
        player = self.players.pop(address)
        if self.waiting is player:
            self.waiting = None
        if player.rival:
            player.rival.send(RIVAL_LEFT)
            player.rival.rival = None

    def receive(self):
        datagram, address = self.socket.recvfrom(2048)
        if not self.survives():
            return
        player = self.players.get(address)
        if not player:
            if len(datagram) == HELLO.size and HELLO.unpack(datagram)[1] == CONNECT:
                self.admit(address, HELLO.unpack(datagram)[2])
            return
        for message in player.take(datagram):
            kind = FRAME.unpack_from(message)[1] if len(message) >= FRAME.size else None
            if kind == PING:
                player.send(PONG)
            elif kind == COMMAND and player.rival:
                player.rival.send(kind, message[FRAME.size:])
            elif kind == RIVAL_LEFT:
                return self.dismiss(address)

    def run(self):
        while True:
            if select.select([self.socket], [], [], 0.005)[0]:
                self.receive()
            now = time.monotonic()
            for address, player in list(self.players.items()):
                for segment in player.due_segments(now):
                    if self.survives():
                        self.socket.sendto(segment, address)
                if now - player.heard > SILENCE_SECONDS:
                    self.dismiss(address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=20001, help="0 takes a free one")
    parser.add_argument("--loss", type=float, default=0, help="the share of datagrams to lose, each way")
    options = parser.parse_args()
    relay = Relay((options.host, options.port), options.loss)
    signal.signal(signal.SIGINT, signal.default_int_handler)
    try:
        print("relay on %s:%d" % relay.socket.getsockname(), flush=True)
        relay.run()
    except KeyboardInterrupt:
        print(f"lost {relay.lost} of {relay.datagrams} datagrams")


if __name__ == "__main__":
    main()
