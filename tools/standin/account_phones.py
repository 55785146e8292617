"""The account service's phone bindings of the sample world (login type 0).

request (type) -> reply: status, message
  22 bind a phone      username, password, msisdn -> 1 CODE_SENT: the phone
                       waits for its code; 0 with why (the account or its
                       password wrong, a phone bound already, not a phone)
  23 its code          username, password, verificationcode -> 1 BOUND; 0
                       with why (no code asked for, the code wrong)
  24 unbind the phone  username, password, msisdn -> 1 CODE_SENT; 0 with
                       why (no phone bound, another phone than the bound one)
  25 its code          as 23 -> 1 UNBOUND
  26 recovery message  msisdn -> 1 RECOVERY_SENT when an account is bound to
                       that phone, else 0 NO_ACCOUNT

There is no real phone: the code a text message would bring is the phone
number's last six digits (code_for), so a player reads it off the number he
typed and the service keeps no code of its own. A code step answers the
first step its account took last and the phone that step named; a wrong
code leaves the step open for another try. Every
request is checked against the account's password of the moment (one
changed in the run included) and none is kept here. Bindings hold for the
run, as registrations do.
"""

import threading

BIND, BIND_CODE, UNBIND, UNBIND_CODE, RECOVERY = "22", "23", "24", "25", "26"
TYPES = (BIND, BIND_CODE, UNBIND, UNBIND_CODE, RECOVERY)

CODE_SENT = "A code was sent: the phone number's last six digits."
BOUND = "The phone is bound to the account."
UNBOUND = "The phone is no longer bound to the account."
RECOVERY_SENT = "A recovery message was sent to the phone."
WRONG_ACCOUNT = "The account or the password is wrong."
NOT_A_PHONE = "A phone number is 9 to 11 digits."
ALREADY_BOUND = "The account is bound to a phone already."
NOT_BOUND = "No phone is bound to the account."
OTHER_PHONE = "That is not the phone bound to the account."
NO_CODE_ASKED = "Ask for a code first."
WRONG_CODE = "The code is wrong."
NO_ACCOUNT = "No account is bound to that phone."

CODE_DIGITS = 6


def code_for(phone):
    """The code the sample world's text message brings to the phone."""
    return phone[-CODE_DIGITS:]


def is_phone(text):
    return text.isascii() and text.isdigit() and 9 <= len(text) <= 11


class PhoneBook:
    """Bound phones by account and the code steps under way."""

    def __init__(self):
        self.lock = threading.Lock()
        self.bound = {}
        # (type of the first step, account) -> the phone it named
        self.pending = {}

    def answer(self, op_type, values, password, accounts):
        """(status, message) for one phone request; values are the
        request's fields, password the decrypted one (None when it did not
        decrypt), accounts the service's table of names and passwords."""
        if op_type == RECOVERY:
            phone = values.get("msisdn", "")
            with self.lock:
                known = is_phone(phone) and phone in self.bound.values()
            return (1, RECOVERY_SENT) if known else (0, NO_ACCOUNT)
        name = values.get("username", "")
        if password is None or accounts.get(name) != password:
            return 0, WRONG_ACCOUNT
        with self.lock:
            if op_type in (BIND, UNBIND):
                return self._first_step(op_type, name, values.get("msisdn", ""))
            return self._code_step(BIND if op_type == BIND_CODE else UNBIND, name,
                                   values.get("verificationcode", ""))

    def _first_step(self, op_type, name, phone):
        if not is_phone(phone):
            return 0, NOT_A_PHONE
        held = self.bound.get(name)
        if op_type == BIND and held is not None:
            return 0, ALREADY_BOUND
        if op_type == UNBIND and held is None:
            return 0, NOT_BOUND
        if op_type == UNBIND and held != phone:
            return 0, OTHER_PHONE
        self.pending[(op_type, name)] = phone
        return 1, CODE_SENT

    def _code_step(self, first, name, code):
        phone = self.pending.get((first, name))
        if phone is None:
            return 0, NO_CODE_ASKED
        if code != code_for(phone):
            return 0, WRONG_CODE
        del self.pending[(first, name)]
        if first == BIND:
            if name in self.bound:
                return 0, ALREADY_BOUND
            self.bound[name] = phone
            return 1, BOUND
        if self.bound.get(name) != phone:
            return 0, NOT_BOUND
        del self.bound[name]
        return 1, UNBOUND
