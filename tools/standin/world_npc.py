"""The sample world's NPC dialog: what Merchant Hale says, his one question
topic and its two questions, and his teleport list (Python 3 standard
library only).

  import world_npc
  replies.update(world_npc.replies())
  word = world_npc.FUNCTION_WORDS.get(template_id, 0)   # after the NPC record's mark byte

Old Tamsin offers nothing but her talk: her record carries no function word.
"""

import world

# Merchant Hale (template 5001): the repair (bit 26, the repairer of
# world_item_services.py), the shop (bit 25), the question topics with
# their own entry (bits 27 and 18) and the teleport list (bit 16).
FUNCTION_WORDS = {5001: (1 << 27) | (1 << 26) | (1 << 25) | (1 << 18) | (1 << 16)}

TALK = "Welcome, traveller. The roads are open and my prices are fair."
TOPIC = (301, "The old road")
QUESTIONS = [
    # (id, text, kind, [(answer, link)]): kind 1 starts, 0 is reached, the
    # links that name no question are the final answers.
    (1, "Where does the old road lead, do you think?", 1, [("To the harbour", 2), ("Nowhere at all", 9)]),
    (2, "The harbour it is. Shall I mark it on your map?", 0, [("Yes, please", 5)]),
]
DESTINATIONS = [
    # (id, name, cost, required level)
    (1, "Harbour", 50, 10),
    (2, "Mountain pass", 200, 30),
]
MOVE_REFUSED = "The road is closed today."


def _question(q):
    qid, text, kind, answers = q
    body = [{"u32": qid}, {"str": text}, {"u8": kind}, {"u8": len(answers)}]
    for answer, link in answers:
        body += [{"u32": 0}, {"str": answer}, {"u32": link}]
    return body


def replies():
    """Replies by request type, to merge into the world script's replies."""
    questions = [{"u8": len(QUESTIONS)}]
    for q in QUESTIONS:
        questions += _question(q)
    destinations = [{"u32": len(DESTINATIONS)}]
    for dest_id, name, cost, level in DESTINATIONS:
        destinations += [{"u32": dest_id}, {"str": name}, {"u32": cost}, {"u32": level}]
    return {
        "0x3606": [world.success("0x3607", [{"str": TALK}])],
        "0x3604": [world.success("0x3605", [{"u8": 1}, {"u32": TOPIC[0]}, {"str": TOPIC[1]}])],
        "0x3600": [world.success("0x3601", questions)],
        "0x3602": [world.success("0x3603")],
        "0x5000": [world.success("0x5001", destinations)],
        "0x5002": [{"do": "failure", "type": "0x5003", "text": MOVE_REFUSED}],
    }


def merge(into):
    """Appends the dialog's replies to a world script's lists."""
    return world.extend(into, replies())
