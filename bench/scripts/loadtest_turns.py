#!/usr/bin/env python3
"""The server's side of the load-test run, through the stand-in's test hook.

loadtest_turns.py HTTP_PORT ID_PREFIX SECONDS

Every second it seats each newly signed-in bot (a socket whose user starts
with ID_PREFIX) at a table of nine (701 flag 10) and tells it its money
(608); every 2 s it offers every seated bot a turn at its seat (600),
check and call by turns. It stops offering 3 s before SECONDS end, waits for
the last answers and prints how many turns were offered and answered (601).
"""
import json
import sys
import time
import urllib.request

port, prefix, seconds = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
base = f"http://127.0.0.1:{port}/control"


def get(path):
    with urllib.request.urlopen(base + path, timeout=10) as reply:
        return json.load(reply)


def send(client, packet):
    body = json.dumps(packet, separators=(",", ":")).encode()
    request = urllib.request.Request(f"{base}/send?client={client}", data=body, method="POST")
    with urllib.request.urlopen(request, timeout=10):
        pass


seated = {}  # client -> seat
offered = {}  # client -> turns offered
start = time.monotonic()
last_offer = 0.0
turn = 0
while time.monotonic() - start < seconds - 3:
    for entry in get("/clients"):
        client, user = entry["client"], entry.get("user", "")
        if user.startswith(prefix) and client not in seated:
            place = len(seated)
            seat = place % 9
            send(client, {"protocol": 701, "flag": 10, "room_index": 1 + place // 9, "slot": seat, "holdemtype": 0})
            send(client, {"protocol": 608, "slot": seat, "money": 10000})
            seated[client] = seat
            offered[client] = 0
    now = time.monotonic()
    if now - last_offer >= 2:
        last_offer = now
        turn += 1
        for client, seat in seated.items():
            send(client, {"protocol": 600, "slot": seat, "card_round": 1, "check_enable": turn % 2,
                          "call_enable": 1, "call_money": 200, "user_money": 10000})
            offered[client] += 1
    time.sleep(1)
time.sleep(3)

answered = {}
for entry in get("/received"):
    if entry.get("kind") == "text" and entry.get("client") in seated:
        try:
            packet = json.loads(entry["text"])
        except ValueError:
            continue
        if packet.get("protocol") == 601:
            answered[entry["client"]] = answered.get(entry["client"], 0) + 1
total_offered = sum(offered.values())
total_answered = sum(answered.values())
every = sum(1 for c in seated if answered.get(c, 0) >= offered[c])
print(f"server side: bots seated {len(seated)}, turns offered {total_offered}, answered {total_answered}, "
      f"bots that answered every turn {every}")
