#!/usr/bin/env python3
"""Plays the web build in headless Chromium on a phone's screen, by touch, as a new player would.

usage: phone_test.py BUILD_FOLDER   (exit 0: every step held; 1: the first that did not, with the
browser's console and the game's log)

Serves the folder on 127.0.0.1 and drives Debian's chromium through its DevTools protocol on a pipe. The
phone: 844 x 390 CSS pixels, landscape, three device pixels to one, touch only. The play: load the page,
wait for the first frame (the canvas fills the screen; upright, the phone is asked to turn), tap «Играть»
(sound starts with it), close the first day's panels by touch, see the home drawn in its pictures (screenshot
BUILD_FOLDER/phone-home.png), download pictures within the game's limits, open a maker's link in a new
tab, go to the city and work a day (money earned), go out to the street and drag the camera with a finger,
wait for the save to be written, reload the page, find the money and the street again after «Играть», and
tap the shop's door in the world (refused without the mask). Then a browser that keeps no storage: the game
plays from memory and the page says so once, and «Выход» closes the game. Pictures of the way:
BUILD_FOLDER/phone-*.png.
"""
import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402

PHONE = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True,
         "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
REFERENCE = (1280, 720)  # the game's canvas, letterboxed into the page's
DEADLINE = time.monotonic() + 180  # the whole run
# The buttons that close the first day's panels, in the order a new player meets them.
FIRST_DAY = ["Проснуться", "Забрать", "Хорошо", "Пропустить", "Начать!"]


class Failure(Exception):
    pass


class Browser:
    """Chromium with its DevTools protocol on a pipe (fd 3 in, fd 4 out; messages end in NUL)."""

    def __init__(self, profile):
        to_child, self._to_browser = os.pipe()
        self._from_browser, from_child = os.pipe()
        args = ["chromium", "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + profile,
                "--no-first-run", "--no-default-browser-check", "--disable-dev-shm-usage",
                "--disable-background-timer-throttling",
                "--enable-unsafe-swiftshader",
                # Only the page's own server answers: the maker's pages and the game's picture stay offline.
                "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        # bash, for the redirections: dash takes only one-digit descriptors.
        self.process = subprocess.Popen(
            ["bash", "-c", 'exec "$0" "$@" 3<&%d 4>&%d' % (to_child, from_child)] + args,
            pass_fds=(to_child, from_child), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child)
        os.close(from_child)
        self.console = []  # what the page wrote to its console, and its uncaught errors
        self._next_id = 0
        self._answers = {}
        self._answered = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            data = os.read(self._from_browser, 1 << 16)
            if not data:
                with self._answered:
                    self._answers[None] = "the browser closed its pipe"
                    self._answered.notify_all()
                return
            pending += data
            while b"\0" in pending:
                raw, pending = pending.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._answered:
                        self._answers[message["id"]] = message
                        self._answered.notify_all()
                else:
                    self._note(message)

    def _note(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append("[console.%s] %s" % (params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.console.append("[exception] %s" % details.get("exception", {}).get("description",
                                                                                    details.get("text")))
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            self.console.append("[%s] %s %s" % (entry.get("level"), entry.get("text"), entry.get("url", "")))

    def send(self, method, params=None, session=None, timeout=30):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        end = min(time.monotonic() + timeout, DEADLINE)
        with self._answered:
            while self._next_id not in self._answers:
                if None in self._answers:
                    raise Failure(self._answers[None])
                if not self._answered.wait(max(0.0, end - time.monotonic())):
                    raise Failure("the browser did not answer %s" % method)
            answer = self._answers.pop(self._next_id)
        if "error" in answer:
            raise Failure("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
            self.process.wait(timeout=10)
        except (Failure, OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


class Phone:
    """One page of the browser, shown on the phone's screen, touched with one finger."""

    def __init__(self, browser):
        self.browser = browser
        target = browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        for method in ("Runtime.enable", "Page.enable", "Log.enable"):
            self.send(method)
        self.send("Emulation.setDeviceMetricsOverride", PHONE)
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise Failure("the page could not evaluate %s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def state(self):
        return self.evaluate("budniPage.state()")

    def wait_for(self, what, test, seconds=20):
        end = min(time.monotonic() + seconds, DEADLINE)
        while time.monotonic() < end:
            value = test()
            if value:
                return value
            time.sleep(0.05)
        raise Failure("waited %d s for %s" % (seconds, what))

    def first_frame(self):
        """Waits for the first frame of a page loaded afresh; its time since the page began loading, in ms."""
        def drawn():
            try:
                return self.evaluate("!window.budniOldPage && window.budniPage && budniPage.firstFrameMs")
            except Failure:
                return None  # the old page is going, the new one not there yet
        return self.wait_for("the first frame", drawn, 30)

    def open(self, url):
        self.send("Page.navigate", {"url": url})
        return self.first_frame()

    def reload(self):
        self.evaluate("window.budniOldPage = true")
        self.send("Page.reload")
        return self.first_frame()

    def to_page(self, x, y):
        """A point of the reference canvas (y down) in the page's CSS pixels, through the letterbox."""
        scale = min(PHONE["width"] / REFERENCE[0], PHONE["height"] / REFERENCE[1])
        left = (PHONE["width"] - REFERENCE[0] * scale) / 2
        top = (PHONE["height"] - REFERENCE[1] * scale) / 2
        return left + x * scale, top + y * scale

    def touch(self, kind, point=None):
        points = [{"x": point[0], "y": point[1], "id": 1, "radiusX": 4, "radiusY": 4}] if point else []
        self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def label(self, text):
        """The visible label `text`; the one a tap would press when it shows more than once."""
        labels = [l for l in self.state().get("labels", []) if l["text"] == text]
        return next((l for l in labels if l["tappable"]), labels[0] if labels else None)

    def tap(self, text):
        """A finger down and up on the visible label `text`, which must lie on a control a tap presses."""
        label = self.wait_for("«%s» to be tappable" % text, lambda: (self.label(text) or {}).get("tappable") and
                              self.label(text), 10)
        point = self.to_page(label["x"] + label["w"] / 2, label["y"] + label["h"] / 2)
        self.touch("touchStart", point)
        time.sleep(0.05)
        self.touch("touchEnd")
        time.sleep(0.1)

    def tap_object(self, name):
        """A finger down and up on the middle of the world's object `name`, once nothing stands before it."""
        def reachable():
            return next((o for o in self.state()["objects"] if o["name"] == name and o["tappable"]), None)
        obj = self.wait_for("the %s to be in reach" % name, reachable, 10)
        self.touch("touchStart", self.to_page(obj["x"], obj["y"]))
        time.sleep(0.05)
        self.touch("touchEnd")
        time.sleep(0.1)

    def drag(self, start, end, steps=20):
        a, b = self.to_page(*start), self.to_page(*end)
        self.touch("touchStart", a)
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.touch("touchMove", (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps))
        time.sleep(0.3)  # held at the far end: the camera keeps moving towards it
        self.touch("touchEnd")

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def saved(self):
        return self.evaluate("(s => s && s.kept && !s.dirty && !s.writing && !s.timer)(Module.budniSave)")

    def stored(self, key):
        return self.state()["stored"].get(key)


def expect(condition, what):
    if not condition:
        raise Failure(what)


def png(width, height):
    """A plain RGBA picture."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes([200, 120, 40, 255]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


LIMIT = 4 << 20  # the game's largest picture download, in bytes
# What the game must make of each picture it is asked to download from the page's own server.
DOWNLOADS = [
    ("picture.png", {"width": 256, "height": 128, "error": ""}),
    ("missing.png", {"width": 0, "error": "the server answered 404"}),
    ("large.png", {"width": 0, "error": "the body is larger than %d bytes" % LIMIT}),
    ("large-declared.png", {"width": 0, "error": "the body is larger than %d bytes" % LIMIT}),
    ("words.png", {"width": 0}),  # not a picture: the decode says why
]


class TestServer(serve.PageHandler):
    """The page's files, and the pictures of DOWNLOADS under /downloads/."""

    def do_GET(self):
        name = self.path.rsplit("/", 1)[-1]
        if not self.path.startswith("/downloads/") or name == "missing.png":
            return super().do_GET()
        body = {"picture.png": png(256, 128), "words.png": "Картинка".encode()}.get(name, bytes(LIMIT + (1 << 20)))
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        if name != "large.png":  # that one comes without its length, piece by piece, as a stream does
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            for at in range(0, len(body), 1 << 16):
                self.wfile.write(body[at:at + (1 << 16)])
        except (BrokenPipeError, ConnectionResetError):
            pass  # the game abandoned it


def check_page_fits(phone, folder):
    """The canvas fills the screen at its full pixel density, and an upright phone is asked to turn."""
    size = lambda: phone.evaluate("(c => [c.width, c.height, getComputedStyle(document.getElementById('turn'))"
                                  ".display])(document.getElementById('canvas'))")
    landscape = [PHONE["width"] * 3, PHONE["height"] * 3, "none"]
    expect(phone.wait_for("the canvas to fill the screen", lambda: size() == landscape, 5),
           "the canvas is %s, not the screen's %s" % (size(), landscape))
    upright = dict(PHONE, width=PHONE["height"], height=PHONE["width"],
                   screenOrientation={"type": "portraitPrimary", "angle": 0})
    phone.send("Emulation.setDeviceMetricsOverride", upright)
    phone.wait_for("the hint to turn the phone", lambda: size() == [upright["width"] * 3,
                                                                  upright["height"] * 3, "flex"], 5)
    phone.screenshot(os.path.join(folder, "phone-upright.png"))
    phone.send("Emulation.setDeviceMetricsOverride", PHONE)
    phone.wait_for("the hint to go once the phone is turned", lambda: size() == landscape, 5)


def check_downloads(phone, url):
    for name, _ in DOWNLOADS:
        phone.evaluate("budniPage.download(%s)" % json.dumps(url + "downloads/" + name))
    results = phone.wait_for("the downloads", lambda: all(d["done"] for d in phone.state()["downloads"]) and
                             phone.state()["downloads"], 15)
    for (name, want), got in zip(DOWNLOADS, results):
        for key, value in want.items():
            expect(got[key] == value, "the download of %s gave %s %r, not %r" % (name, key, got[key], value))
        expect(got["width"] or got["error"], "the download of %s failed without a reason" % name)


def check_maker_link(phone):
    """A maker's link opens in a new tab of the browser, and the game stays where it was."""
    phone.tap("Комната")
    phone.tap("Автор игры")
    phone.tap("Инстаграм")
    tab = phone.wait_for("the maker's page in a new tab", lambda: next(
        (t for t in phone.browser.send("Target.getTargets")["targetInfos"]
         if t["type"] == "page" and t["url"].startswith("https://www.instagram.com/budni.game")), None), 5)
    phone.browser.send("Target.closeTarget", {"targetId": tab["targetId"]})
    phone.tap("Закрыть")  # the maker's panel, then the room's
    phone.tap("Закрыть")


def play(phone, url, folder):
    first = phone.open(url + "index.html")
    print("first frame %.0f ms after the page began loading" % first)
    expect(phone.state()["scene"] == "Menu", "the game did not open on the main menu")
    check_page_fits(phone, folder)
    sound = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
    expect(phone.evaluate(sound) == "suspended", "sound is %r before the first tap" % phone.evaluate(sound))

    phone.tap("Играть")
    phone.wait_for("the home", lambda: phone.state()["scene"] == "Simulation")
    expect(phone.evaluate(sound) == "running", "sound is %r after the first tap" % phone.evaluate(sound))
    close_first_day(phone)
    home = phone.wait_for("the home without panels", lambda: (phone.label("В город") or {}).get("tappable"), 10)
    expect(home, "the home's «В город» is covered")
    time.sleep(1)  # the last panel's slide ends
    phone.screenshot(os.path.join(folder, "phone-home.png"))
    unpictured = [line for line in phone.state().get("log", []) if "pictures:" in line]
    expect(not unpictured, "the home is not drawn in its pictures: %s" % "; ".join(unpictured[:3]))
    print("the home drawn in its pictures")
    check_downloads(phone, url)
    check_maker_link(phone)
    money = phone.stored("mon")
    expect(isinstance(money, (int, float)), "no money is stored at home: %r" % money)

    phone.tap("В город")
    phone.wait_for("the city", lambda: phone.state()["scene"] == "City")
    phone.tap("Работать")
    earned = phone.wait_for("the day's pay", lambda: phone.stored("mon") != money and phone.stored("mon"))
    expect(earned > money, "a day at the office took money: %s before, %s after" % (money, earned))
    print("a day at work: %d coins, then %d" % (money, earned))

    phone.tap("На улицу")
    phone.wait_for("the street", lambda: phone.state()["scene"] == "Street")
    time.sleep(1)
    before = phone.wait_for("the street's camera", lambda: phone.state()["camera"])
    phone.drag((900, 420), (300, 420))
    time.sleep(0.5)
    after = phone.state()["camera"]
    expect(after != before, "a finger's drag did not move the street's camera (%s)" % before)
    print("the street's camera moved with the finger from %s to %s" % (before, after))

    phone.wait_for("the save to be written to the browser's storage", phone.saved, 10)
    # Coalesced: never two writes within a third of a second (a hidden page aside).
    writes, gap = phone.evaluate("(s => [s.writes, s.writes > 1 ? s.shortestGap : 1e9])(Module.budniSave)")
    expect(writes >= 1 and gap >= 330, "the save was written %d times, two of them %.0f ms apart" % (writes, gap))
    print("the save was written to the browser's storage %d times, never twice within %.0f ms" % (writes, gap))
    first = phone.reload()
    print("reloaded: first frame %.0f ms after the page began loading" % first)
    expect(phone.stored("mon") == earned,
           "after the reload the save holds %r coins, not %r" % (phone.stored("mon"), earned))
    phone.tap("Играть")
    phone.wait_for("the street again", lambda: phone.state()["scene"] == "Street")
    phone.wait_for("the money on the status bar", lambda: phone.label(str(int(earned))), 5)
    print("after the reload: the street again, %d coins" % earned)
    time.sleep(1)
    phone.tap_object("GoShop")  # the shop's door, in the world: without the mask, the way in is refused
    phone.wait_for("the refusal at the shop's door",
                   lambda: any("маска" in l["text"] for l in phone.state()["labels"]), 5)
    print("a tap on the shop's door in the world: refused without the mask")


def close_first_day(phone):
    for _ in range(3 * len(FIRST_DAY)):  # each panel by touch, as a new player meets it
        shown = {l["text"] for l in phone.state()["labels"] if l["tappable"]}
        closer = next((text for text in FIRST_DAY if text in shown), None)
        if not closer:
            return
        phone.tap(closer)


def play_without_storage(phone, url, folder):
    """A browser that keeps no storage: the game plays from memory and the page says so once."""
    phone.send("Page.addScriptToEvaluateOnNewDocument",
               {"source": "Object.defineProperty(window, 'indexedDB', {get: () => undefined})"})
    told = lambda: sum("keeps no storage" in line for line in phone.browser.console)
    before = told()
    phone.open(url + "index.html")
    phone.wait_for("the notice of a save kept in memory only",
                   lambda: phone.evaluate("getComputedStyle(document.getElementById('notice')).display") == "block",
                   5)
    phone.screenshot(os.path.join(folder, "phone-no-storage.png"))
    phone.tap("Играть")
    phone.wait_for("the home", lambda: phone.state()["scene"] == "Simulation")
    close_first_day(phone)
    expect(isinstance(phone.stored("mon"), (int, float)), "the game kept no money in memory")
    time.sleep(1)
    expect(told() - before == 1, "the refused storage was told %d times, not once" % (told() - before))
    phone.reload()
    expect("mon" not in phone.state()["stored"], "a browser without storage kept the money over a reload")
    phone.tap("Выход")
    phone.wait_for("the page of a closed game",
                   lambda: phone.evaluate("getComputedStyle(document.getElementById('closed')).display") == "flex", 5)
    print("without storage: played from memory, told once, nothing kept over a reload; «Выход» closes the game")

def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    if not shutil.which("chromium"):
        sys.exit("chromium is missing (bash scripts/install-deps.sh --web)")
    server = serve.start(folder, handler_class=TestServer)
    profile = tempfile.mkdtemp(prefix="budni-phone-")
    browser = Browser(profile)
    phone = None
    try:
        phone = Phone(browser)
        play(phone, server.url, folder)
        phone = Phone(browser)
        play_without_storage(phone, server.url, folder)
        print("the phone test passed (%s)" % os.path.join(folder, "phone-home.png"))
        return 0
    except Failure as failure:
        print("the phone test failed: %s" % failure, file=sys.stderr)
        print("--- the browser's console", file=sys.stderr)
        for line in browser.console:
            print(line, file=sys.stderr)
        if phone:
            try:
                print("--- the game's log", file=sys.stderr)
                for line in phone.state().get("log", []):
                    print(line, file=sys.stderr)
                phone.screenshot(os.path.join(folder, "phone-failed.png"))
                print("--- what the phone showed: %s" % os.path.join(folder, "phone-failed.png"), file=sys.stderr)
            except Failure:
                pass
        return 1
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
