// Find my seat: a player types a name or entry number and sees the table and seat, updated live
// from the clock's state when the player is moved.
"use strict";

(function () {
    const t = pageTexts.t;
    const format = pageTexts.format;
    let state = null;
    let socket = null;
    let retryDelay = 1000;

    function element(id) {
        return document.getElementById(id);
    }

    function setText(id, text) {
        const field = element(id);
        if (field.textContent !== text)
            field.textContent = text;
    }

    // A name as a player would type it: case, accents and spacing aside.
    function folded(text) {
        return text.normalize("NFKD").replace(/[\u0300-\u036f]/g, "").toLowerCase().replace(/\s+/g, " ").trim();
    }

    // Whether the room's state carries names: the director may show entry numbers only.
    function namesShown() {
        if (!state || !Array.isArray(state.tables))
            return false;
        return state.tables.some(function (table) {
            return (table.seats || []).some(function (seat) { return typeof seat.name === "string"; });
        });
    }

    // Every seated entry that the query names: its entry number, or its name. A whole name wins; otherwise
    // every name with a word starting as typed ("ann" finds "Anna Berg" and "Jo Annsen" alike).
    function find(query) {
        const wanted = folded(query);
        if (!wanted || !state || !Array.isArray(state.tables))
            return [];
        const number = /^#?\d+$/.test(wanted) ? Number(wanted.replace("#", "")) : NaN;
        const exact = [];
        const partial = [];
        for (const table of state.tables) {
            for (const seat of table.seats || []) {
                if (seat.entry === undefined)
                    continue;
                const place = {table: table.table, seat: seat.seat, entry: seat.entry, name: seat.name};
                const name = typeof seat.name === "string" ? folded(seat.name) : "";
                if (seat.entry === number || (name && name === wanted))
                    exact.push(place);
                else if (name && wanted.length >= 2 && Number.isNaN(number) &&
                         name.split(" ").some(function (word) { return word.startsWith(wanted); }))
                    partial.push(place);
            }
        }
        return exact.length ? exact : partial;
    }

    function describe(place) {
        return typeof place.name === "string"
                   ? format("%1 (entry %2): table %3, seat %4", place.name, place.entry, place.table, place.seat)
                   : format("Entry %1: table %2, seat %3", place.entry, place.table, place.seat);
    }

    function render() {
        const query = element("who").value;
        const prompt = namesShown() ? t("Your name or entry number") : t("Your entry number");
        setText("prompt", prompt);
        if (element("who").placeholder !== prompt)
            element("who").placeholder = prompt;
        if (!state || !Array.isArray(state.tables)) {
            setText("result", state ? t("The seats are not drawn yet.") : "");
            setText("note", "");
            return;
        }
        const found = find(query);
        if (!query.trim()) {
            setText("result", "");
            setText("note", "");
            return;
        }
        if (found.length === 0) {
            setText("result", t("No seat found."));
            setText("note", namesShown() ? t("Check how your name is spelt or the number on your entry card, or ask the director.")
                                         : t("Type the number on your entry card, or ask the director."));
            return;
        }
        setText("result", found.length === 1 && found[0].entry === Number(query.trim().replace("#", ""))
            ? format("Table %1, seat %2", found[0].table, found[0].seat)
            : found.map(describe).join(" · "));
        const notes = [];
        for (const move of Array.isArray(state.moves) ? state.moves : []) {
            for (const place of found) {
                if (move.breaking === place.table) {
                    const drawn = (Array.isArray(move.seats) ? move.seats : []).find(s => s.from === place.seat);
                    notes.push(drawn ? format("Your table is breaking: your new seat is table %1, seat %2.",
                                              drawn.table, drawn.seat)
                                     : t("Your table is breaking: the director will give you a new seat."));
                } else if (move.from === place.table) {
                    notes.push(format("A player of your table moves: %1.", move.text));
                }
            }
        }
        setText("note", notes.join(" "));
    }

    // The link's line while connecting, connected and lost.
    function showLink(linkState) {
        element("link").dataset.state = linkState;
        if (linkState === "open")
            setText("link", t("Live"));
        else if (linkState === "lost")
            setText("link", t("Connection to the clock lost. Reconnecting\u2026"));
        else
            setText("link", t("Connecting to the clock\u2026"));
    }

    function connect() {
        if (socket && socket.readyState <= WebSocket.OPEN)
            return;
        const scheme = location.protocol === "https:" ? "wss://" : "ws://";
        socket = new WebSocket(scheme + location.host + "/ws");
        socket.onopen = function () {
            retryDelay = 1000;
            showLink("open");
        };
        socket.onmessage = function (event) {
            try {
                const next = JSON.parse(event.data);
                if (next && typeof next === "object") {
                    state = next;
                    render();
                }
            } catch (error) {
                // Not a state: ignored.
            }
        };
        socket.onclose = function () {
            socket = null;
            showLink("lost");
            setTimeout(connect, retryDelay);
            retryDelay = Math.min(retryDelay * 2, 10000);
        };
    }

    element("who").addEventListener("input", render);
    pageTexts.whenReady(function () {
        showLink(element("link").dataset.state);
        render();
    });
    connect();
})();
