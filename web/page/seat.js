// Find my seat: a player types a name or entry number and sees the table and seat, updated live
// from the clock's state when the player is moved.
"use strict";

(function () {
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

    // Every seated entry that the query names: its entry number, or its name (case and spaces aside).
    function find(query) {
        const wanted = query.trim().toLowerCase();
        const found = [];
        if (!wanted || !state || !Array.isArray(state.tables))
            return found;
        const number = /^#?\d+$/.test(wanted) ? Number(wanted.replace("#", "")) : NaN;
        for (const table of state.tables) {
            for (const seat of table.seats || []) {
                if (seat.entry === undefined)
                    continue;
                const name = typeof seat.name === "string" ? seat.name.toLowerCase() : "";
                if (seat.entry === number || (name && name === wanted))
                    found.push({table: table.table, seat: seat.seat, entry: seat.entry, name: seat.name});
            }
        }
        return found;
    }

    function render() {
        const query = element("who").value;
        if (!state || !Array.isArray(state.tables)) {
            setText("result", state ? "The seats are not drawn yet." : "");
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
            setText("result", "No seat found.");
            setText("note", "Check the number on your entry card, or ask the director.");
            return;
        }
        setText("result", found.map(function (place) {
            return "Table " + place.table + ", seat " + place.seat;
        }).join(" · "));
        const notes = [];
        for (const move of Array.isArray(state.moves) ? state.moves : []) {
            for (const place of found) {
                if (move.breaking === place.table)
                    notes.push("Your table is breaking: the director will give you a new seat.");
                else if (move.from === place.table)
                    notes.push("A player of your table moves: " + move.text + ".");
            }
        }
        setText("note", notes.join(" "));
    }

    function showLink(linkState, text) {
        const link = element("link");
        link.dataset.state = linkState;
        setText("link", text);
    }

    function connect() {
        if (socket && socket.readyState <= WebSocket.OPEN)
            return;
        const scheme = location.protocol === "https:" ? "wss://" : "ws://";
        socket = new WebSocket(scheme + location.host + "/ws");
        socket.onopen = function () {
            retryDelay = 1000;
            showLink("open", "Live");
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
            showLink("lost", "Connection to the clock lost. Reconnecting…");
            setTimeout(connect, retryDelay);
            retryDelay = Math.min(retryDelay * 2, 10000);
        };
    }

    element("who").addEventListener("input", render);
    connect();
})();
