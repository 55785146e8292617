"""The account service's version check when the sample world shows its
notices (world.py --account --notices; QV_SAMPLE_NOTICES=1 make run):

  type 29 version check -> status 1, srvstate 2 (the notice board, then the
                           game opens), the board's text as markup, no
                           forum address; isupdate 2 (an update is offered,
                           not forced) with an update address. Closing the
                           board asks about the update; "later" goes on to
                           the login.
"""

from xml.sax.saxutils import escape

NOTICE = "Welcome to the sample world! The meadow's Wisp carries a soul for the taking."
UPDATE_URL = "http://127.0.0.1/sample-update"


def version_check():
    """The raw reply of the version check: the markup of the board's text
    must reach the client as elements, not as escaped text."""
    return {"do": "reply", "raw": (
        "<status>1</status><message>ok</message><srvstate>2</srvstate><isupdate>2</isupdate>"
        "<updateurl>%s</updateurl><bbsurl></bbsurl>"
        "<content><f color=\"ffffff00\">%s</f></content>" % (escape(UPDATE_URL), escape(NOTICE)))}
