// The director's remote: pairs once with the code the clock shows (the secret comes in the address's
// fragment, which no request carries), keeps the device token in this browser, and sends each
// command with it over the remote's own connection. The clock above is the room view's own.
"use strict";

(function () {
    const t = pageTexts.t;
    const format = pageTexts.format;
    const TokenKey = "varnelloRemoteToken";
    const ConfirmMs = 4000;
    const RetryMs = 1000;
    const OffRetryMs = 30000;

    let socket = null;
    let token = null;
    let secret = null;
    let state = null;
    let nextId = 1;
    let retryTimer = 0;
    let stopped = false; // refused for good: only a new pairing helps
    // What the state line says, written again in the page's language when its words come: the page's
    // own sentences go through its words, the clock's come in the clock's language.
    let said = function () { return t("Connecting to the clock\u2026"); };
    const armed = {};

    function element(id) {
        return document.getElementById(id);
    }

    function readToken() {
        try {
            return localStorage.getItem(TokenKey);
        } catch (error) {
            return null;
        }
    }

    function keepToken(value) {
        try {
            if (value)
                localStorage.setItem(TokenKey, value);
            else
                localStorage.removeItem(TokenKey);
        } catch (error) {
            // A private window keeps nothing: the phone pairs again next time.
        }
        token = value;
    }

    function say(text, outcome) {
        said = typeof text === "function" ? text : function () { return text; };
        const line = element("remoteState");
        line.textContent = said();
        line.dataset.outcome = outcome || "";
    }

    function paired(on) {
        element("remote").dataset.paired = on ? "true" : "false";
        render();
    }

    function buttons() {
        return Array.prototype.slice.call(document.querySelectorAll(".controls .command"));
    }

    // A button's words at the size its style gives them, or smaller until its longest word fits: a long
    // word of the page's language ("zurücknehmen") breaks no button on a small phone.
    function fitWords(button) {
        pageTexts.fitWidth(button, 0.95);
    }

    function setLabel(button, text) {
        if (button.textContent === text)
            return;
        button.textContent = text;
        fitWords(button);
    }

    // A button's words: the clock names the pause button's (Pause or Resume), in English, like the page's own.
    function labelOf(button) {
        const command = state && state.commands ? state.commands[button.dataset.command] : null;
        return t(command && typeof command.label === "string" ? command.label : button.dataset.t);
    }

    // Each button as the clock says it can act now; nothing works unpaired or unconnected.
    function render() {
        const usable = element("remote").dataset.paired === "true" && socket && socket.readyState === WebSocket.OPEN;
        const commands = state && state.commands ? state.commands : {};
        buttons().forEach(function (button) {
            const command = commands[button.dataset.command];
            const wasHidden = button.hidden;
            button.hidden = command ? command.shown === false : button.hidden;
            button.disabled = !usable || !command || !command.enabled;
            if (button.dataset.armed !== "true")
                setLabel(button, labelOf(button));
            if (wasHidden && !button.hidden)
                fitWords(button);
            if (button.disabled)
                disarm(button);
        });
        if (!usable)
            element("chooser").hidden = true;
    }

    function disarm(button) {
        if (button.dataset.armed !== "true")
            return;
        clearTimeout(armed[button.id]);
        button.dataset.armed = "false";
        setLabel(button, labelOf(button));
    }

    function send(message) {
        if (!socket || socket.readyState !== WebSocket.OPEN)
            return false;
        socket.send(JSON.stringify(message));
        return true;
    }

    function command(name, extra) {
        const message = {token: token, id: nextId++, command: name};
        if (extra)
            Object.assign(message, extra);
        if (send(message))
            say(function () { return t("Sending\u2026"); }, "");
    }

    // Knock out by seat ("3-5"), entry number ("#12" or "12") or name.
    function matches(query) {
        const entries = state && Array.isArray(state.entries) ? state.entries : [];
        const wanted = query.trim().toLowerCase();
        if (!wanted)
            return entries.slice(0, 8);
        const seat = /^(\d+)\s*[-\/.\s]\s*(\d+)$/.exec(wanted);
        const number = /^#?(\d+)$/.exec(wanted);
        return entries.filter(function (entry) {
            if (seat)
                return entry.table === Number(seat[1]) && entry.seat === Number(seat[2]);
            if (number)
                return entry.entry === Number(number[1]);
            return typeof entry.name === "string" && entry.name.toLowerCase().indexOf(wanted) >= 0;
        }).slice(0, 8);
    }

    function showMatches() {
        const box = element("matches");
        box.textContent = "";
        matches(element("who").value).forEach(function (entry) {
            const choice = document.createElement("button");
            choice.type = "button";
            choice.className = "command";
            const where = entry.table ? format("table %1, seat %2", entry.table, entry.seat) : t("not seated");
            choice.textContent = (entry.name ? entry.name + " \u00b7 " : "") + "#" + entry.entry + " \u00b7 " + where;
            choice.dataset.entry = String(entry.entry);
            choice.addEventListener("click", function () {
                element("chooser").hidden = true;
                command("knockOut", {entry: entry.entry});
            });
            box.appendChild(choice);
        });
    }

    function pressed(button) {
        const name = button.dataset.command;
        if (name === "knockOut" && state && state.byEntry) {
            element("chooser").hidden = false;
            element("who").value = "";
            showMatches();
            element("who").focus();
            return;
        }
        // Moving between levels asks for a second tap, as the clock's own keys ask to be meant.
        if (button.classList.contains("confirm") && button.dataset.armed !== "true") {
            button.dataset.armed = "true";
            setLabel(button, format("Tap again: %1", labelOf(button)));
            armed[button.id] = setTimeout(function () { disarm(button); }, ConfirmMs);
            return;
        }
        disarm(button);
        command(name);
    }

    function received(message) {
        switch (message.type) {
        case "paired":
            keepToken(message.token);
            say(function () {
                return format("Paired as %1. Every command here is shown on the clock's computer.", message.name);
            }, "done");
            paired(true);
            break;
        case "welcome":
            say(function () { return format("Connected as %1.", message.name); }, "");
            paired(true);
            break;
        case "remote":
            state = message;
            render();
            if (!element("chooser").hidden)
                showMatches();
            break;
        case "done":
            say(message.text, "done");
            break;
        case "refused":
        case "closed":
            if (message.unpaired) {
                keepToken(null);
                paired(false);
                stopped = true;
            }
            say(message.reason, "refused");
            break;
        default:
            break;
        }
    }

    function connect() {
        clearTimeout(retryTimer);
        if (stopped || (socket && socket.readyState <= WebSocket.OPEN))
            return;
        const scheme = location.protocol === "https:" ? "wss://" : "ws://";
        const opened = new WebSocket(scheme + location.host + "/remote/ws");
        socket = opened;
        opened.onopen = function () {
            if (secret) {
                send({pair: secret, id: nextId++});
                secret = null;
            } else if (token) {
                send({token: token, hello: true, id: nextId++});
            } else {
                say(function () {
                    return t("This phone is not paired: it can only watch the clock. To control it, show a pairing " +
                             "code with Tournament > Pair a Remote\u2026 on the clock's computer and scan it.");
                }, "refused");
            }
            render();
        };
        opened.onmessage = function (event) {
            let message;
            try {
                message = JSON.parse(event.data);
            } catch (error) {
                return;
            }
            if (message && typeof message === "object")
                received(message);
        };
        opened.onclose = function () {
            if (socket !== opened)
                return;
            socket = null;
            render();
            if (stopped)
                return;
            const off = element("remoteState").dataset.outcome === "refused";
            retryTimer = setTimeout(connect, off ? OffRetryMs : RetryMs);
        };
    }

    buttons().forEach(function (button) {
        button.addEventListener("click", function () { pressed(button); });
    });
    element("who").addEventListener("input", showMatches);
    window.addEventListener("resize", function () { buttons().forEach(fitWords); });
    element("cancelChoice").addEventListener("click", function () { element("chooser").hidden = true; });

    // The pairing code's secret is taken from the address at once, so that it shows in no history.
    const fragment = /(?:^#|&)pair=([A-Za-z0-9_-]+)/.exec(location.hash);
    if (fragment) {
        secret = fragment[1];
        history.replaceState(null, "", location.pathname);
    }
    token = readToken();
    paired(false);
    pageTexts.whenReady(function () {
        const line = element("remoteState");
        line.textContent = said();
        render();
        if (!element("chooser").hidden)
            showMatches();
    });
    connect();
})();
