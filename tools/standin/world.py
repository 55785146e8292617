#!/usr/bin/env python3
"""The default world of the stand-ins, as their reply scripts.

  world.py --game-port N            prints the script for game_server.py
  world.py --account --game-port N  prints the script for account_service.py
  --game-control M (with --account, after --game-port N) the service asks
                                    the game server's control port M for each
                                    account's roles (the server list's role
                                    summary, account_service.py)
  --level-parts-later (with --account) the version check asks for the base
                                    parts only (restype 2): the first download
                                    leaves parts 050 and 060 for the role that
                                    needs them (a sliced download)
  --still (with either)             no unit moves on its own: the units stay
                                    on their home cells until a test moves
                                    them (the control port's ACT), so what the
                                    client draws does not hang on the clock
  --questions                       on arrival the world asks the player
                                    questions (world_popups.py): a team
                                    invitation and a friend request
  --made-role                       "newcomer" holds the role it makes
                                    ("Wren", id NEW_ROLE_ID), as a world
                                    started again after that role was made
  --gift-pack                       on arrival the server hands over a gift
                                    pack (world_items.py) whose window opens
  --hud                             on arrival the server pushes the HUD's
                                    clock, two pending counts, an
                                    announcement and an achievement tip
                                    (world_hud.py)
  --character                       the character windows' stand-in: the
                                    profession offer after the attribute
                                    page and a monster's killing blow
                                    (world_character.py)
  --inventory                       the player's bag, equipment and missions
                                    (world_inventory.py), gold paid and a
                                    potion found on arrival
  --auction                         Broker Ivo and the auction market
                                    (world_auction.py)
  --supply                          Broker Ivo's purchase orders and coin
                                    exchange (world_supply.py)
  --cash-shop                       the cash shop's and the mystery shop's
                                    answers (world_cash_shop.py); with --hud
                                    the mystery shop's notice on arrival
  --prologue                        entering the game after the prologue
                                    leads into the sample world
                                    (world_prologue.py)
  --bag                             with --inventory: the bag screen's bag
                                    of 80 cells, 45 open (world_bag.py), in
                                    place of the plain one; without
                                    --inventory it is always there
  --chat-dialogs                    the chat dialogs' answers: the channel
                                    mask, three players nearby and a
                                    refused voice start (world_chat.py)
  --npc-shop                        a trader's shop and a warehouse keeper
                                    beside the map's NPCs (world_npc_shop.py)
  --enhance                         with --bag: the enhancement frame's answers
                                    for the sample equipment (world_enhance.py)
  --guide                           with --inventory: the task list also
                                    offers mission 105, whose new-player
                                    guide starts on arrival (world_guide.py)
  --window-guides                   with --guide and --still: the windows' own
                                    guides (blood-soul divining, stable, hall of
                                    heroes) come as in a live world, and the
                                    stable lists no mount ridden, as a live
                                    world does for the hero on foot
  --gems                            with --enhance: the gem inlay page's and the
                                    gem and equipment compositions' answers
                                    (world_gems.py)
  --fashion                         with --bag: the fashion composition's answers
                                    for the fashion bag's robe (world_fashion.py)
  --item-services                   the repair, equipment suggestions,
                                    engraving and rename answers, and the
                                    strip's two pushes (world_item_services.py)
  --legion                          the role's legion: none at first, an
                                    invitation from Dawnwatch (still: 15 s
                                    after arrival; live: among the timed
                                    offers; once a login), the legion
                                    window's answers once it is accepted,
                                    its demesne and missions
                                    (world_legion.py)
  --legion-manage                   with --legion: the members, join
                                    approvals, invitations, contributions and
                                    skills (world_legion_manage.py)
  --legion-commander                with --legion-manage: the role commands
                                    Dawnwatch once it joins, Aldric its vice
  --legion-npc                      Warden Hale, the legion NPC: the legion
                                    list, previews, joining, founding and
                                    the declaration (world_legion_npc.py)
  --pets                            the player's pet cards, their details,
                                    lock and call-out, a card obtained and a
                                    pet link in chat (world_pets.py)
  --dungeons                        the dungeon window's answers (the legion
                                    dungeon's settings and ranking among
                                    them) and a legion for the role unless
                                    --legion gives it one (world_dungeons.py)
  --payment                         the top-up window's answers (sample
                                    cards that top up once a run, the amount
                                    and web orders), the VIP window's (VIP 2
                                    of 10 at first, three gifts, nine
                                    privileges) and the first top-up offer,
                                    whose icon shows on arrival until the
                                    first top-up (world_payment.py)
  --activities                      the activity list, joining and the quiz
                                    (world_activities.py), and where joining
                                    the wishing well and the world boss
                                    leads even without --events, --dungeons
  --friends                         the friend, black and foe lists and the
                                    answers of the player action popup
                                    (world_friends.py)
  --rewards                         the login days, the update reward, the
                                    recruiting rewards and their notices on
                                    arrival (world_rewards.py)
  --rankings                        the leaderboard's rankings, their second
                                    lists and reward tiers, and the
                                    achievement ranking (world_rankings.py)
  --legion-battle                   Herald Brand, the legion battle's herald:
                                    its information, rankings and result
                                    (world_legion_battle.py)
  --soul                            the soul menu's answers: the soul skill
                                    pack with its soul skill in the quick
                                    slot, opening a slot, the soul skill
                                    tree and its upgrade; the soul stones,
                                    a stone's detail, unsealing, locking,
                                    refreshing and saving (world_soul.py)
  --avatar                          the avatar entry on arrival, the first
                                    profession, the avatar frame's pages
                                    and the form change (world_avatar.py)
  --mounts                          the stable's three mounts, riding, the
                                    two boosts and their confirmations,
                                    training, evolution and inheritance
                                    (world_mounts.py)
  --events                          the snow battle's invitation (live:
                                    among the timed offers) and its map, the
                                    endless trial's and the seal battle's
                                    maps and pushes, the quiz's invitation
                                    (the same) with its map and pushes, the
                                    lottery wheel and the wishing well
                                    (world_events.py)
  --caravan                         the caravan run: the road's carts and
                                    log, the routes, the start and its
                                    settlement, a cart's details and a
                                    refused rob; the strip's caravan icon
                                    on arrival (world_caravan.py)
  --team                            the accepted team invitation's team of
                                    four and a robot mate, Bryn's hit points
                                    every 5 s, leaving, removing and handing
                                    over (world_team.py)
  --mail                            the inbox of three mails, their contents,
                                    taking, deleting and sending (refused to
                                    a name no player bears), the strip's mail icon on
                                    arrival, and Rowan's description for the
                                    other player's view (world_mail.py)
  --pvp                             Herald Varro: the battlefield list, its
                                    queue, fight and result; the arena menu,
                                    its queue, fight, board and sparring;
                                    worship (world_pvp.py)
  --marriage                        Matron Ysolde with the wedding options,
                                    the application (option 0 refused), the
                                    three wedding halls and the explanation;
                                    a rose in the bag to give to a friend;
                                    three pet cards for the chat picker; the
                                    microblog offer by the control port
                                    (world_marriage.py)
  --heroes                          the hall of heroes: twelve robots in three
                                    groups with a claimable chest, the defence
                                    records, the ranking, the two-step
                                    refresh, a claimed chest and its contents,
                                    a challenge with its fee question, the
                                    fight's map and its result; the tracker's
                                    mission to the hall (world_heroes.py)
  --voice                           voice lines: a voice start is allowed
                                    (with --chat-dialogs), and Bryn answers a
                                    voice line with one of his own on the
                                    team channel, "bryn1.amr" of the voice
                                    store (world_chat.py, voice_store.py)
  --fast-clocks                     a live world's clocks short, for the
                                    tests: the timed offers a second apart,
                                    a snow battle of four seconds
  --manor                           the manor: the ripe-crops notice on
                                    arrival, ten fields (locked, growing, ripe,
                                    empty), two pages of friends and their
                                    manors, seeds, the kill-insects game with
                                    its rules and a formation, and the
                                    refusals 30, 8 and 37 (world_manor.py)

Each login has its own session world (world_state.py, the script's
"world_state"): the roles' levels, the wallet, the bags, the pet cards and
what was handed over; the modules' answers read it and their purchases,
summons and payments change it. What the world hands over when the map is
ready comes once a login.
The script's "home" is the sample map's whole entry, every module's units
on it: a way home pushed from outside (world_events.py's "left-home", the
session world's op "home") plays it, as a return by a request does.

The world: the sample accounts of ACCOUNTS log in with their passwords; any
other account or a wrong password is refused with the service's text; an
account registered during the run is added for the run and starts without
roles, as "newcomer" does, so role creation shows, and with a login calendar
of its own that starts today (world_rewards.py); one area with three servers, the first
smooth and recommended, the second crowded, the third in maintenance; the
chosen server is this same listener (host 127.0.0.1, port N); every
account has the same two roles but "veteran", whose one role (Thorne, level
65) reaches every window that opens at a level; creating a role is accepted, and a role
deleted is said so and missing from the account's role lists for the run
(every link, later logins too; another account keeps its own), which list
after their roles the role the account made, until it is deleted;
entering the game gives the role information and the sample map, as
world.json (the game server's world script) answers it.

The account service's side of the same world (login type 0): the version
check (type 29) says the service is open and the client up to date; its login
(type 2) and server list (type 101) answers give the same three servers as
"srvlist" entries, all on the game server at port N, and the first one as
"recom" (with the shown field a recommended entry adds); its password
change (type 3) holds for the run as the socket's does; its phone binding,
unbinding and recovery message (types 22 to 26) check the account, its
password and the code the phone's text message brings (account_phones.py:
the number's last six digits).

Requests and replies (see game_server.py for the framing):
  0x1041 version check    -> 0x1042: "" (no client update address), u8 0 (no update)
  0x1002 login            -> 0x1003: u8 0, account, token, server list
  0x1006 choose server    -> 0x1007: "", u32 0, host, u16 port, ticket, u32 0, u32 0
  0x1048 server by number -> 0x1049: the same as 0x1007
  0x200e server login     -> 0x200f
  0x2002 role list        -> 0x2003: u16 count, the roles (none for
                             "newcomer" and accounts registered in the run,
                             Thorne alone for "veteran")
  0x2000 create role      -> 0x2001: u32 the new role's id; a name another
                             role holds, or unfit, refused (world_names.py)
  0x2026 check a role name -> 0x2027: accepted (no body), or refused with why
  0xd050 random role name -> 0xd051: a name no role holds
  0xd064 suggested race   -> 0xd065: u32 race 1
  0x2004 delete role      -> 0x2005: the message ROLE_DELETED; the account's
                             role lists (0x2002) leave the role out for the run
  0x2006 enter game       -> world.json's answer: 0x2007, 0x2101, 0x9001 (the
                             map and cell the role was left on, world_places.py),
                             then the units and the strip's 0x4a04, 0x5309, 0x3502
  0x2029 leave the queue  -> 0x202a
  0x2008 log out          -> 0x2009 (accepted)
  0x200c back to roles    -> 0x200d (accepted)
  0x1025 check a new name -> 0x1026 (accepted, no body)
  0x1027 check a password -> 0x1028 (accepted, no body)
  0x1004 register         -> 0x1005: a text; the road then logs the new
                             account in with 0x1002, as any other
  0x1010 change password  -> 0x1011: a text; the new password logs in from
                             then on, the old one no more (a wrong old
                             password: flag 1, the refusal)
  0x1031 bind a phone     -> 0x1032: u32 0, a text; 0x1033 its code -> 0x1034: a text
  0x1035 unbind a phone   -> 0x1036: u32 0, u32 0, a text; 0x1037 its code -> 0x1038: a text
  0x1039 recovery message -> 0x103a: a text
                             (each as the account service answers it,
                             account_phones.py: flag 1 and why on a refusal)
  0x3b00, 0x5004, 0x9300  -> the world map's answers (world_worldmap.py)
  0x271a, 0x2702-0x270f, 0x3837, 0x2720-0x272c -> the missions and the daily
                             board, with --inventory (world_missions.py)
"""

import json
import sys

from world_base import (GATE, MADE_ROLE, NEW_ROLE_ID, NPCS, PLAYER_HP, PLAYER_MAX_HP, ROLES, extend,  # noqa: F401
                        UNIT_MONSTER, UNIT_NPC, UNIT_PLAYER, map_npcs, remember_settings, success, unit_id)
from world_map import (MONSTER_KINDS, MONSTERS, UNREAD_MAILS, WALKER, entry_replies, monster_entry,  # noqa: F401
                       online_gift, state_settings, window_level)
import world_base
import world_hud
import world_npc
import world_inventory
import world_popups
import world_skills
import world_autofight
import world_character
import world_items
import world_worldmap
import world_missions
import world_chat
import world_bag
import world_npc_shop
import world_auction
import world_enhance
import world_guide
import world_supply
import world_cash_shop
import world_item_services
import world_prologue
import world_legion
import world_legion_manage
import world_legion_npc
import world_pets
import world_pet_skills
import world_gems
import world_fashion
import world_dungeons
import world_payment
import world_activities
import world_friends
import world_rewards
import world_rankings
import world_legion_battle
import world_soul
import world_soul_absorb
import world_notices
import world_avatar
import world_mounts
import world_events
import world_caravan
import world_team
import world_mail
import world_pvp
import world_marriage
import world_heroes
import world_manor
import world_places
import world_state
import world_refusals

AREA_ID = 1
# (server id, state: 0 maintenance, 1 smooth, 2 crowded; name, mark: 2 recommended; picture)
SERVERS = [
    (1, 1, "Meadow", 2, 1),
    (2, 2, "Harbour", 0, 2),
    (3, 0, "Forge", 0, 3),
]
# (account, password, roles): the sample accounts the README lists; roles
# None for the shared ROLES, [] for none (role creation shows), else the
# account's own.
ACCOUNTS = [
    ("sample1", "secret1", None),
    ("sample2", "secret2", None),
    ("newcomer", "secret3", []),
    ("veteran", "secret4", [world_base.VETERAN_ROLE]),
]
REFUSAL = "The account or the password is wrong."
# A change of a sample account's password holds for the run; the wrong old
# password is refused as a login is.
PASSWORD_CHANGED = "The password was changed."
TAKEN = "That account name is taken."

def server_list():
    items = [{"u8": 1}, {"u32": AREA_ID}, {"str": "Sample area"}, {"u8": len(SERVERS)}]
    for server_id, state, name, mark, picture in SERVERS:
        items += [{"u32": server_id}, {"u8": state}, {"str": name}, {"u8": mark}, {"u32": picture}]
    # No next area; the trailer byte.
    return items + [{"u32": 0}, {"u8": 0}]


ROLE_DELETED = "The role was deleted."


def role_lists(roles=ROLES):
    """The role list as the account's deletions left it (0x2004 of a role's
    id, kept for the run: world_state.DELETED): one answer for each set of
    the roles deleted, the others listed, and after them the role the
    account made in the run (world_base.MADE_ROLE), if it made one and has
    not deleted it."""
    answers = []
    for mask in range(1 << len(roles)):
        kept = [r for i, r in enumerate(roles) if not mask & (1 << i)]
        gone = [r for i, r in enumerate(roles) if mask & (1 << i)]
        for made in (False, True):
            listed = kept + ([MADE_ROLE] if made else [])
            body = [{"u16": len(listed)}]
            for role in listed:
                body += role_entry(role)
            must = [world_state.DELETED % r[0] for r in gone]
            must = ["given:" + m for m in must] + (["made_role"] if made else [])
            never = ["given:" + world_state.DELETED % r[0] for r in kept] + ([] if made else ["made_role"])
            conditions = {"if_state": must} if must else {}
            if never:
                conditions["unless_state"] = "any_of:" + "|".join(never)
            answers.append(success(body=body, **conditions))
    return answers


def role_entry(role):
    role_id, _race, _profession, _gender, _level, _name, info = role
    # What the role is, its name and level are the session's (world_state.py,
    # a made role as its creation chose): one role on the card, the panel
    # and every list.
    codes = [{"state": "%s:%d" % (code, role_id), "as": "u8"} for code in world_state.ROLE_CODES]
    return ([{"u32": role_id}] + codes + [{"state": "level:%d" % role_id, "as": "u16"},
            {"state": "name:%d" % role_id}, {"str": ""}, {"fill": 16, "byte": 0}, {"u8": 0},
            world_places.role_line(role_id, info),
            {"fill": 32, "byte": 0}, {"u8": 0}, {"str": ""}])


WALK = 1  # the action kind of a move
# A fallen monster leaves a drop (tools/make_content.py's actor 401) and
# comes back after a while.
DROP = {"name": "Coins", "actor": 401, "caption": "Picking up", "template": 7001, "gather": 5}
PICKED = "You picked up the coins."
DAMAGE, HIT_BACK, RESPAWN_MS = 40, 8, 6000


def combat():
    """The monsters' fights for game_server.py's "combat" table, with the own
    player's hit points as the strip's level-up gives them and the gate
    where the player revives."""
    kinds = {k[0]: k for k in MONSTER_KINDS}
    monsters = {unit_id(m[0], UNIT_MONSTER)["hex"]: {"hp": kinds[m[1]][5], "name": kinds[m[1]][2],
                                                     "entry": monster_entry(m)} for m in MONSTERS}
    import world_boss_together
    monsters[world_boss_together.BOSS_ID.hex()] = world_boss_together.combat_entry()
    player = {"id": world_character.OWN_ID, "hp": PLAYER_HP, "max_hp": PLAYER_MAX_HP, "gate": list(GATE)}
    return {"monsters": monsters, "damage": DAMAGE, "hit_back": HIT_BACK, "drop": DROP,
            "respawn_ms": RESPAWN_MS, "picked": PICKED, "player": player}


def move(number, kind, x, y, direction, speed):
    # A move names its unit, so that the server leaves a fallen monster lying.
    return success("0x9101", [
        {"u16": x}, {"u16": y}, {"u8": direction}, {"u16": speed}, unit_id(number, kind)], WALK, unit=unit_id(number, kind)["hex"])


def facing(dx, dy):
    """0 up, 1 left, 2 down, 3 right, as the map's y grows downwards."""
    if abs(dx) > abs(dy):
        return 3 if dx > 0 else 1
    return 2 if dy > 0 else 0


def unit_loops():
    """The monsters wander between two cells; the other player walks his
    route, one leg every few seconds."""
    kinds = {k[0]: k for k in MONSTER_KINDS}
    wander = [[], []]
    for n, template, home, to in MONSTERS:
        speed = kinds[template][6]
        wander[0].append(move(n, UNIT_MONSTER, to[0], to[1], facing(to[0] - home[0], to[1] - home[1]), speed))
        wander[1].append(move(n, UNIT_MONSTER, home[0], home[1], facing(home[0] - to[0], home[1] - to[1]), speed))
    number, _role, _name, route, speed = WALKER
    walk = []
    for i in range(len(route)):
        a, b = route[i], route[(i + 1) % len(route)]
        walk.append([move(number, UNIT_PLAYER, b[0], b[1], facing(b[0] - a[0], b[1] - a[1]), speed)])
    return [{"after": "0x2006", "period_ms": 4000, "steps": wander},
            {"after": "0x2006", "period_ms": 4500, "steps": walk}]



# The bag answers whose item lists the session keeps: request, its
# answer's type, the session's list.
SESSION_BAGS = (("0x2500", "0x2501", "bag"), ("0x2502", "0x2503", "bag"),
                ("0x6800", "0x6801", "fashion"), ("0x6802", "0x6803", "fashion"))
RECORD_ITEMS = len(world_inventory.item(world_inventory.BAG[0]))


def session_bags(replies, settings):
    """The bags' answers as the modules left them (their items' flags and
    marks set, the rose put in) become the session's bags: each list's
    records go into the settings, the answers read them from the session
    (world_state.py), so a bought item is in the next list."""
    for request, answer, which in SESSION_BAGS:
        for action in replies.get(request, []):
            body = action.get("body")
            if action.get("type") != answer or not isinstance(body, list) or len(body) < 3 or "u16" not in body[2]:
                continue
            n = body[2]["u16"]
            end = 3 + n * RECORD_ITEMS
            records = [body[3 + i * RECORD_ITEMS:3 + (i + 1) * RECORD_ITEMS] for i in range(n)]
            if request in ("0x2500", "0x6800"):
                settings[which] = records
                settings[which + "_cells"] = [body[0]["u16"], body[1]["u16"]]
            # The bag's open cells as the session opened them.
            opened = [{"state": "bag_open", "as": "u16"}] if which == "bag" else body[1:2]
            action["body"] = body[:1] + opened + [{"state_items": which}] + body[end:]
    return settings


def worn_details(replies):
    """The session's worn list starts as the one the world serves (the
    module whose list is in effect, with the flags other modules set): the
    list, its items' details, put on and take off read and change it, and
    the hero's power the world answers follows it."""
    records = world_items.served_worn(replies)
    if records is None:
        return
    for answer in replies.get("0x2808", []):
        if answer.get("detail") == "worn":
            answer["worn"] = records
    power = world_base.own_power(replies, 0)
    replies.update(world_items.wear_answers(records, power=power if "state" in power else None))


def world_script(game_port, host="127.0.0.1", still=False, made_role=False, questions=False, inventory=False,
                 gift_pack=False, hud=False, character=False, bag=False, chat_dialogs=False, npc_shop=False,
                 auction=False, enhance=False, guide=False, window_guides=False, supply=False, cash_shop=False, gems=False,
                 fashion=False, item_services=False, prologue=False, legion=False, pets=False, dungeons=False,
                 payment=False, activities=False, friends=False, rewards=False,
                 legion_manage=False, legion_npc=False, rankings=False, legion_battle=False, soul=False, avatar=False, mounts=False, events=False, caravan=False,
                 team=False, mail=False, pvp=False, marriage=False, heroes=False, voice=False, manor=False,
                 fast_clocks=False, legion_commander=False):
    # The account is the first string of the login request, after its type byte.
    login = [{"u8": 0}, {"request_str": 1}, {"str": "standin-token"}] + server_list()
    assigned = [{"str": ""}, {"u32": 0}, {"str": host}, {"u16": game_port},
                {"str": "standin-ticket"}, {"u32": 0}, {"u32": 0}]
    replies = {
        # The client is up to date: start the resource check.
        "0x1041": [success("0x1042", [{"str": ""}, {"u8": 0}])],
        "0x1002": [success(body=login)],
        "0x1006": [success(body=assigned)],
        # After an account-service login the client names its server itself.
        "0x1048": [success("0x1049", assigned)],
        "0x200e": [success()],
        "0x2002": role_lists(),
        # A new role gets the next id, then enters the game at once.
        "0x2000": [success(body=[{"u32": NEW_ROLE_ID}])],
        "0x2026": [success()],
        "0xd050": [success(body=[{"str": "Wren"}])],
        "0xd064": [success(body=[{"u32": 1}])],
        "0x2004": [success(body=[{"str": ROLE_DELETED}])],
        "0x2006": entry_replies(),
        "0x2029": [success()],
        # Log out and back to the roles: accepted.
        "0x2008": [success("0x2009")],
        "0x200c": [success("0x200d")],
    }
    replies.update(account_replies())
    replies.update(marriage_replies())
    # Leaving a dungeon or a floor: accepted, and the way home.
    replies["0x4308"] = [success("0x4309")] + home_actions()
    if questions:
        world_popups.merge(replies)
    world_skills.merge(replies)
    world_autofight.merge(replies)
    world_npc.merge(replies)
    world_items.merge(replies, gift_pack, world_inventory.found_items() if inventory else [])
    world_worldmap.merge(replies)
    if inventory:
        world_inventory.merge(replies)
        world_missions.merge(replies)
        if guide:
            world_guide.merge(replies, window_guides_still_too=window_guides)
    if hud:
        world_hud.merge(replies)
    world_chat.merge(replies, voice=voice)
    if chat_dialogs:
        world_chat.merge_dialogs(replies, voice=voice)
    # The bag screen's world: on its own, or over the plain inventory when asked.
    if bag or not inventory:
        world_bag.merge(replies)
    if enhance:
        world_enhance.merge(replies)
    if gems:
        world_gems.merge(replies)
    if fashion:
        world_fashion.merge(replies)
    if auction or supply or marriage:
        # The market's broker (and the marriage matron) join the map's NPCs.
        npcs, words = list(NPCS), dict(world_npc.FUNCTION_WORDS)
        if auction:
            world_auction.merge(replies)
            world_auction.place_broker(npcs, words)
        if supply:
            world_supply.merge(replies)
            world_supply.place_broker(npcs, words)
        if marriage:
            world_marriage.place_matron(npcs, words)
        replies["0x2006"] = entry_replies(npcs, words)
    if npc_shop:
        world_npc_shop.merge(replies)
    if cash_shop:
        world_cash_shop.merge(replies)
        if hud:
            # make run's strip shows the mystery shop's icon on arrival.
            replies.setdefault("0x3417", []).append(world_cash_shop.MYSTERY_NOTICE)
    if item_services:
        world_item_services.merge(replies)
    if pets:
        world_pets.merge(replies)
    if prologue:
        world_prologue.merge(replies)
    if legion:
        world_legion.merge(replies)
    if legion_manage:
        world_legion_manage.merge(replies)
    if legion_npc:
        world_legion_npc.merge(replies)
    if dungeons:
        world_dungeons.merge(replies, own_legion=not legion, mail=mail)
    if payment:
        world_payment.merge(replies)
    if activities:
        world_activities.merge(replies)
    if friends:
        world_friends.merge(replies)
    if rewards:
        world_rewards.merge(replies)
    if rankings:
        world_rankings.merge(replies)
    if legion_battle:
        world_legion_battle.merge(replies)
    if soul:
        world_soul.merge(replies)
        world_soul_absorb.merge(replies)
    if avatar:
        world_avatar.merge(replies)
    if mounts:
        world_mounts.merge(replies, on_foot=True if window_guides else None)
    if events:
        world_events.merge(replies)
    if caravan:
        world_caravan.merge(replies)
    if team:
        world_team.merge(replies)
    if pvp:
        world_pvp.merge(replies)
    if mail:
        world_mail.merge(replies)
    else:
        # Every server answers the inbox, on which the social frame opens:
        # empty, without a note.
        replies.setdefault("0x4804", [success(body=[{"u16": 1}, {"u16": 0}, {"u16": 0}, {"str": ""}])])
    if marriage:
        world_marriage.merge(replies)
        world_marriage.add_rose(replies)
    if heroes:
        world_heroes.merge(replies)
    if manor:
        world_manor.merge(replies)
    if activities:
        # Last: the list's joins lead on to answers other modules own.
        world_activities.complete(replies)
    # The strip's countdown and unread mails are HUD state: told again on
    # every map.
    arrival = replies.setdefault(MAP_READY, [])
    arrival += world_rewards.arrival_gift(online_gift())
    if not any(a.get("type") == UNREAD_MAILS["type"] for a in arrival):
        arrival.append(UNREAD_MAILS)
    once_per_login(replies.get(MAP_READY, []))
    whole_home(replies)
    world_npc.teleport_arrivals(replies, HOME_TYPES)
    world_worldmap.return_trip_arrivals(replies, HOME_TYPES)
    # Last of the copies of the meadow's entry: a login enters where the
    # role was left.
    world_places.merge(replies)
    # Last: every module's task list is made by now.
    world_missions.without_handed_in(replies)
    npcs = map_npcs(replies)
    world_npc.greetings(replies, [(unit, name, trade) for unit, _t, name, trade, _w, _x, _y in npcs])
    if inventory:
        world_missions.talk_goals(replies, npcs)
    world_worldmap.list_npcs(replies, [(template, name, word, x, y) for _u, template, name, _t, word, x, y in npcs],
                             {world_dungeons.UNDER_CITY_MAP: world_dungeons.under_city_map()})
    listed = [{"u16": 1}] + role_entry(MADE_ROLE)
    # An account without roles lists the role it made in this run.
    no_roles = {"replies": {"0x2002": [success(body=[{"pick_state": "made_role", "then": listed,
                                                      "else": [{"u16": 0}]}])]}}
    table = {}
    made = {"replies": {"0x2002": [success(body=listed)]}}
    for name, password, roles in ACCOUNTS:
        table[name] = {"password": password}
        if roles == []:
            table[name].update(made if made_role and name == "newcomer" else no_roles)
        elif roles:
            table[name]["replies"] = {"0x2002": role_lists(roles)}
    level = window_level(soul, heroes)
    fights = combat()
    if soul:
        world_soul_absorb.fight(fights)
    world_character.merge(replies)
    if character:
        world_character.merge_offer(replies, fights)
    # Still, the legion's invitation comes on its own loop, as the pictures
    # were drawn; live, it is one of the timed offers, one at a time.
    loops = ([] if still else unit_loops()) + (world_legion.loops() if legion and still else [])
    loops += world_hud.loops() if hud and not still else []
    loops += world_team.loops() if team and not still else []
    loops += world_chat.loops() if not still else []
    offers = []
    for on, module in ((legion, world_legion), (events, world_events), (dungeons, world_dungeons),
                       (pvp, world_pvp)):
        offers += module.offers() if on else []
    worn_details(replies)
    refuse_unlisted(replies)
    settings = session_bags(replies, dict(state_settings(level, inventory, bag or not inventory),
                                          clock_speed=0 if still else 1, offers=offers,
                                          partner=PARTNER))
    if fast_clocks:
        settings.update(FAST_CLOCKS)
    if legion_commander:
        settings["modules"]["world_legion_manage"] = world_legion_manage.settings(commander=True)
    remember_settings(settings)
    # The sample's roles of each account, whose names they hold (world_names.py).
    holders = {name: [r[0] for r in (ROLES if roles is None else roles)] for name, _p, roles in ACCOUNTS}
    if made_role:
        holders["newcomer"] = [MADE_ROLE[0]]
    return {"replies": replies, "loops": loops, "combat": fights, "autofight": True,
            "world_state": settings, "home": home_entry(replies), "role_holders": holders,
            "accounts": {"table": table, "refusal": REFUSAL, "taken": TAKEN, "new_account": new_account(no_roles, rewards)}}


# What an account registered in the run starts with otherwise than the
# sample accounts: no achievement points, as it has no achievement yet, and
# no legion dungeon clears nor points, as it played none, and no partner
# (Bryn is the sample roles' husband, not every new role's).
NEW_ACCOUNT_STARTS = {"wallet": {"achievement": 0},
                      "counters": dict(world_dungeons.NEW_ACCOUNT_RECORD, **world_legion_manage.NEW_MEMBER_ROW),
                      "partner": ""}


def new_account(no_roles, rewards):
    """An account registered in the run: no roles (as "newcomer"), no
    achievement points, no partner, a new member's legion row (nothing given, no
    merit), and with the rewards its own login calendar, which
    starts today, and its own online gifts, none claimed."""
    if not rewards:
        return dict(no_roles, starts=NEW_ACCOUNT_STARTS)
    starts = dict(NEW_ACCOUNT_STARTS, modules={world_rewards.MODULE: world_rewards.new_account_module()})
    return {"replies": dict(no_roles["replies"], **world_rewards.new_account_replies()), "starts": starts}


# A request asking by an id (a page, a goods, a card) that the world does
# not hold, from a window opened with another's or a stale one, is refused
# with why, so the window does not wait out its spinner: (request, reply,
# why), and the refusal's body where the client reads more than the text.
REFUSE_UNLISTED = (
    (0x2206, 0x2207, world_mail.NO_SUCH_PLAYER),
    (0xd066, 0xd067, world_mail.NO_SUCH_PLAYER),
    (0x2602, 0x2603, world_refusals.NO_SUCH_GOODS),
    (0x260b, 0x260c, world_refusals.ITEM_GONE),
    (0x2708, 0x2709, world_missions.MISSION_GONE),
    (0x270f, 0x2710, world_missions.MISSION_GONE),
    (0x3310, 0x3311, world_skills.NOT_LISTED),
    (0x3317, 0x3318, world_dungeons.NO_SUCH_SKILL),
    (0x3352, 0x3353, world_soul.NOT_A_SOUL_SKILL),
    (0x3354, 0x3355, world_soul.NOT_A_SOUL_SKILL),
    (0x3384, 0x3385, world_soul.NOT_A_SOUL_SKILL),
    (0x3802, 0x3803, world_legion_npc.NO_LEGION_PAGE),
    (0x3826, 0x3827, world_legion_npc.LEGION_GONE),
    # The join's reply reads a pop-up mark after the text for some kinds.
    (0x3c06, 0x3c07, world_activities.ACTIVITY_GONE, [{"str": world_activities.ACTIVITY_GONE}, {"u8": 0}]),
    (0x4300, 0x4301, world_dungeons.NO_DUNGEONS),
    (0x4318, 0x4319, world_dungeons.REWARD_GONE),
    (0x4332, 0x4333, world_dungeons.NO_SUCH_FLOOR),
    (0x4c4c, 0x4c4d, world_rewards.RECRUIT_REWARD_GONE),
    (0x4e04, 0x4e05, world_refusals.ITEM_GONE),
    (0x4e06, 0x4e07, world_refusals.NO_SUCH_GOODS),
    (0x5321, 0x5322, world_rewards.NOT_CLAIMABLE),
    (0x5914, 0x5915, world_autofight.NO_DETAIL),
    (0x5f00, 0x5f01, world_refusals.GEM_GONE),
    (0x5f22, 0x5f23, world_refusals.ITEM_GONE),
    (0x5f30, 0x5f31, world_refusals.ITEM_GONE),
    (0x6005, 0x6006, world_mounts.NO_SUCH_MOUNT),
    (0x630f, 0xd04c, world_manor.NO_SUCH_FIELD),
    (0x6310, 0xd04d, world_manor.NO_SUCH_FIELD),
    (0x6318, 0x6319, world_manor.SEED_GONE),
    (0x6602, 0x6603, world_pets.CARD_GONE),
    (0x6606, 0x6607, world_pets.CARD_GONE),
    (0x661c, 0x661d, world_pet_skills.NO_SUCH_PET_SKILL),
    (0x663c, 0x663d, world_pet_skills.NO_SUCH_PET_SKILL),
    (0x670c, 0x670d, world_soul.STONE_GONE),
    (0x7a05, 0x7a06, world_soul.NO_SUCH_STAR),
)


def refuse_unlisted(replies):
    """REFUSE_UNLISTED's refusals, after every module has merged its answers."""
    for request, reply, why, *body in REFUSE_UNLISTED:
        world_base.refuse_others(replies, "0x%04x" % request, "0x%04x" % reply, why, *body)


# The role's partner (the sample wedding hall's "Aster & Bryn"), whom a
# divorce parts.
PARTNER = "Bryn"
NOT_MARRIED = world_marriage.NOT_MARRIED
DIVORCE_QUESTION = world_marriage.DIVORCE_QUESTION
# The clocks of a world the tests run live: the timed offers a second apart,
# each running out after two seconds unanswered, a snow battle of four seconds, an opponent found and a quiz played in
# under a second, a trade run of a second.
FAST_CLOCKS = {"offer_times": [1, 1, 0], "offer_seconds": 2,
               "event_seconds": {"snow": 4, "snow_red": 1, "arena_found": 0.5, "quiz_question": 0.3,
                                 "quiz_round": 0.8, "quiz_kickout": 0.2, "quiz_end": 0.4,
                                 "caravan": 1}}


def marriage_replies():
    """The divorce from the session's world: asked, then done, once; a role
    without a partner is refused."""
    return {
        "0x7217": [success("0x7218", [{"str": NOT_MARRIED}], 1, unless_state="married"),
                   success("0x7218", [{"state": "module:world_marriage:divorce_question", "as": "str"}],
                           if_state="married")],
        "0x7219": [success("0x7220", [{"str": NOT_MARRIED}], 1, unless_state="married"),
                   success("0x7220", [], if_state="married"),
                   {"do": "world", "op": "divorce"}],
    }


def home_actions():
    """The way home: the sample map's entry, marked for whole_home to put
    every module's units in."""
    return [dict(a, home=True) for a in entry_replies() if a.get("type") in HOME_TYPES]


MAP_READY = "0x3417"
HOME_TYPES = ("0x9001", "0x9002", "0x9003", "0x900e", "0x9006")


def home_entry(replies):
    """The sample map's entry with every module's units, as the arrival
    brings it: what a way home pushed from outside the world (a test's) is
    played as (world_state's "home"), since no module marks a push."""
    return [a for a in replies.get("0x2006", []) if a.get("type") in HOME_TYPES]


def whole_home(replies):
    """A return from an event, a fight or a hall (the actions marked
    "home") brings back the sample map as the player left it: its entry
    with every unit the modules put there, not only the map's own."""
    home = home_entry(replies)
    for request, actions in replies.items():
        if not any(a.get("home") for a in actions):
            continue
        out, placed = [], False
        for action in actions:
            if not action.get("home"):
                out.append(action)
                placed = False
            elif not placed:
                # A way home taken only in some state keeps its condition.
                held = {k: action[k] for k in ("if_state", "unless_state") if k in action}
                out.extend(dict(h, **held) for h in json.loads(json.dumps(home)))
                placed = True
        replies[request] = out


# What the world hands over or asks on arrival: the questions (team,
# friend), the gift pack, the found items, the announcement, the
# achievement, the welcome line and the rewards' notice.
# The gift pack is the account's once: a login again does not bring it
# (nor the found potion, marked so by world_inventory).
ARRIVAL_ONCE_AN_ACCOUNT = ("0x2512",)
ARRIVAL_ONCE = ("0xd026", "0xd00d", "0x2504", "0x6804", "0x5c2d", "0xd008", "0x4a08",
                "0x5316")


def once_per_login(arrival):
    """The client says the map is ready after every map change (a tower
    floor, a dungeon, an event's map and back): what the world hands over or
    asks on arrival comes once a login (the session's world keeps what was
    given; the gift pack and what the modules put in the bags once an
    account, marked so by them), and so does what the session's world does
    then (the pay); an answer that waits for a request (a floor's result
    after entering it) once for each time the link sent that request. The
    HUD's state (counts,
    icons, timers, the clock, the level) is told on every map."""
    for n, action in enumerate(arrival):
        if "once" in action or action.get("on_first"):
            continue
        if "seen" in action:
            # Not an "arrival" mark either: a login again on the same link
            # would give a floor's rewards again.
            action["once"] = "answer %d" % n
            action["once_per"] = action["seen"]
        elif action.get("type") in ARRIVAL_ONCE_AN_ACCOUNT:
            # Not an "arrival" mark: the account's world keeps it.
            action["once"] = "account's %s" % action["type"]
        elif action.get("do") == "world" or action.get("type") in ARRIVAL_ONCE:
            action["once"] = "arrival %d" % n


def account_replies():
    """The socket's account operations, each accepted; the phone requests
    (0x1031 to 0x1039) the game server answers first by the accounts table
    (account_phones.py), so theirs stand only for a script without one."""
    def text(t):
        return [{"str": t}]
    return {
        "0x1025": [success()],
        "0x1027": [success()],
        "0x1004": [success(body=text("The account was registered."))],
        "0x1010": [success(body=text(PASSWORD_CHANGED))],
        "0x1031": [success(body=[{"u32": 0}] + text("A code was sent to the phone."))],
        "0x1033": [success(body=text("The phone is bound."))],
        "0x1035": [success(body=[{"u32": 0}, {"u32": 0}] + text("A code was sent to the phone."))],
        "0x1037": [success(body=text("The phone is unbound."))],
        "0x1039": [success(body=text("A recovery message was sent."))],
    }


def account_entry(server, game_port, host):
    server_id, state, _name, mark, picture = server
    # area, area extra, server number, server id, state, mark, picture,
    # field 7, host, port, extra, role number, role text, flag A, flag B
    fields = [AREA_ID, 0, server_id, server_id, state, mark, picture, 0, host, game_port, 0, 0, 0, 0, 0]
    return ",".join(str(f) for f in fields)


def account_script(game_port, host="127.0.0.1"):
    servers = "||".join(account_entry(s, game_port, host) for s in SERVERS)
    # A recommended entry adds field 15, shown (1), to the list fields.
    recommended = account_entry(SERVERS[0], game_port, host) + ",1"
    elements = {"srvlist": servers, "recom": recommended}
    return {"game_host": host, "game_port": game_port,
            "accounts": {name: password for name, password, _ in ACCOUNTS},
            "refusal": REFUSAL, "taken": TAKEN,
            "types": {"29": {"do": "reply", "elements": {"srvstate": "0", "isupdate": "0"}},
                      "2": {"do": "reply", "elements": elements},
                      "101": {"do": "reply", "elements": elements},
                      "3": {"do": "reply", "message": PASSWORD_CHANGED}}}


def main(argv):
    args = argv[1:]
    still = "--still" in args
    questions = "--questions" in args
    made_role = "--made-role" in args
    inventory = "--inventory" in args
    gift_pack = "--gift-pack" in args
    hud = "--hud" in args
    character = "--character" in args
    bag = "--bag" in args
    chat_dialogs = "--chat-dialogs" in args
    npc_shop = "--npc-shop" in args
    auction = "--auction" in args
    enhance = "--enhance" in args
    guide = "--guide" in args
    window_guides = "--window-guides" in args
    supply = "--supply" in args
    cash_shop = "--cash-shop" in args
    gems = "--gems" in args
    fashion = "--fashion" in args
    item_services = "--item-services" in args
    prologue = "--prologue" in args
    legion = "--legion" in args
    pets = "--pets" in args
    dungeons = "--dungeons" in args
    payment = "--payment" in args
    activities = "--activities" in args
    friends = "--friends" in args
    rewards = "--rewards" in args
    legion_manage = "--legion-manage" in args
    legion_npc = "--legion-npc" in args
    rankings = "--rankings" in args
    legion_battle = "--legion-battle" in args
    soul = "--soul" in args
    avatar = "--avatar" in args
    mounts = "--mounts" in args
    events = "--events" in args
    caravan = "--caravan" in args
    team = "--team" in args
    mail = "--mail" in args
    pvp = "--pvp" in args
    marriage = "--marriage" in args
    heroes = "--heroes" in args
    voice = "--voice" in args
    manor = "--manor" in args
    fast_clocks = "--fast-clocks" in args
    legion_commander = "--legion-commander" in args
    notices = "--notices" in args
    parts_later = "--level-parts-later" in args
    args = [a for a in args if a not in ("--level-parts-later", "--legion-commander", "--fast-clocks", "--notices", "--voice", "--still", "--questions", "--made-role", "--inventory", "--gift-pack", "--hud",
                                         "--character", "--bag", "--chat-dialogs", "--npc-shop", "--auction",
                                         "--enhance", "--guide", "--window-guides", "--supply", "--cash-shop", "--gems", "--fashion",
                                         "--item-services", "--prologue", "--legion", "--pets", "--dungeons",
                                         "--payment", "--activities", "--friends", "--rewards",
                                         "--legion-manage", "--legion-npc", "--rankings", "--legion-battle", "--soul", "--avatar", "--mounts", "--events", "--caravan",
                                         "--team", "--mail", "--pvp", "--marriage", "--heroes",
                                         "--manor")]
    account = bool(args) and args[0] == "--account"
    if account:
        args = args[1:]
    # --game-control M (with --account): the game server's control port,
    # which the service asks for each account's role summary.
    control = None
    if account and len(args) == 4 and args[2] == "--game-control" and args[3].isdigit() and 0 < int(args[3]) < 65536:
        control = int(args[3])
        args = args[:2]
    if len(args) != 2 or args[0] != "--game-port" or not args[1].isdigit() or not 0 < int(args[1]) < 65536:
        print("usage: world.py [--account [--notices] [--level-parts-later]] [--still] [--questions] [--made-role] [--inventory] [--gift-pack]"
              " [--hud] [--character] [--bag] [--chat-dialogs] [--npc-shop] [--auction] [--enhance] [--guide] [--window-guides]"
              " [--supply] [--cash-shop] [--gems] [--fashion] [--item-services] [--prologue] [--legion] [--pets] [--dungeons]"
              " [--payment] [--activities] [--friends] [--rewards] [--legion-manage]"
              " [--legion-npc] [--rankings] [--legion-battle] [--soul] [--avatar] [--mounts] [--caravan] [--team] [--mail] [--heroes]"
              " [--pvp] [--marriage] [--voice] [--manor] [--fast-clocks] [--legion-commander] --game-port N",
              file=sys.stderr)
        return 2
    port = int(args[1])
    if control is not None:
        script = account_script(port)
        script["game_control"] = control
        if notices:
            script["types"]["29"] = world_notices.version_check()
        print(json.dumps(script))
        return 0
    if account and notices:
        script = account_script(port)
        script["types"]["29"] = world_notices.version_check()
        print(json.dumps(script))
        return 0
    if account and parts_later:
        script = account_script(port)
        script["types"]["29"]["elements"]["restype"] = "2"
        print(json.dumps(script))
        return 0
    print(json.dumps(account_script(port) if account else
                     world_script(port, still=still, made_role=made_role, questions=questions, inventory=inventory,
                                  gift_pack=gift_pack, hud=hud, character=character, bag=bag,
                                  chat_dialogs=chat_dialogs, npc_shop=npc_shop, auction=auction,
                                  enhance=enhance, guide=guide, window_guides=window_guides, supply=supply, cash_shop=cash_shop,
                                  gems=gems, fashion=fashion, item_services=item_services,
                                  prologue=prologue, legion=legion, pets=pets, dungeons=dungeons,
                                  payment=payment, activities=activities, friends=friends, rewards=rewards,
                                  legion_manage=legion_manage, legion_npc=legion_npc,
                                  rankings=rankings, legion_battle=legion_battle, soul=soul, avatar=avatar, mounts=mounts, events=events, caravan=caravan,
                                  team=team, mail=mail, pvp=pvp, marriage=marriage, heroes=heroes,
                                  voice=voice,
                                  manor=manor, fast_clocks=fast_clocks, legion_commander=legion_commander)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
