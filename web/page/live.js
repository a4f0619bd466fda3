// The room view: shows each state the clock pushes over the WebSocket and counts down between
// pushes, so the digits move smoothly; reconnects by itself when the link goes.
"use strict";

(function () {
    const FullCode = 4001;
    const PolicyCode = 1008;

    let state = null;
    let receivedAt = 0;
    let retryDelay = 1000;
    let retryTimer = 0;
    let socket = null;

    function element(id) {
        return document.getElementById(id);
    }

    function setText(id, text) {
        // A text the state does not carry (before the first tournament) keeps what the page shows.
        if (text === undefined)
            return;
        const field = element(id);
        const value = text === null ? "" : String(text);
        if (field.textContent !== value)
            field.textContent = value;
    }

    // Minutes are never padded: 5:07, 14:35, 60:01.
    function minutesAndSeconds(totalSeconds) {
        const minutes = Math.floor(totalSeconds / 60);
        const seconds = totalSeconds % 60;
        return minutes + ":" + (seconds < 10 ? "0" : "") + seconds;
    }

    // What is shown is the time left rounded up to whole seconds, as on the clock itself.
    function shownSeconds(milliseconds) {
        return Math.max(0, Math.ceil(milliseconds / 1000));
    }

    function elapsedSinceReceipt() {
        return state && state.running ? performance.now() - receivedAt : 0;
    }

    function render() {
        if (!state)
            return;
        const clock = element("clock");
        const texts = state.texts || {};
        const elapsed = elapsedSinceReceipt();
        const left = shownSeconds(state.timeLeftMs - elapsed);
        const phase = state.phase || "notBegun";
        const counting = phase === "level" || phase === "break";
        const paused = counting && !state.running;

        const time = counting ? minutesAndSeconds(left) : texts.LevelTime;
        setText("time", time);
        element("time").classList.toggle("long", element("time").textContent.length > 5);
        setText("level", texts.Level);
        setText("blinds", texts.Blinds);
        setText("ante", texts.Ante);
        setText("next", texts.NextLevels);
        setText("players", texts.Players);
        setText("stack", texts.Stack);
        // A tournament played for money sends its prize pool; one played for nothing sends none.
        const money = typeof texts.PrizePool === "string";
        element("money").hidden = !money;
        if (money) {
            setText("pool", texts.PrizePool);
            setText("chips", texts.ChipsInPlay);
            setText("payouts", texts.Payouts);
        }
        if (phase === "level" && typeof state.nextBreakMs === "number")
            setText("break", minutesAndSeconds(shownSeconds(state.nextBreakMs - elapsed)));
        else
            setText("break", texts.Break);

        let warning = "";
        if (phase === "level" && left <= 10)
            warning = "red";
        else if (phase === "level" && left <= 60)
            warning = "amber";
        clock.dataset.phase = phase;
        clock.dataset.paused = paused ? "true" : "false";
        clock.dataset.warning = warning;
        clock.dataset.revision = String(state.revision);

        // Moves and breaks the director still has to make, as the clock shows them.
        const moves = Array.isArray(state.moves) ? state.moves : [];
        const movesBox = element("moves");
        const movesText = moves.map(function (move) { return String(move.text); }).join("\n");
        movesBox.hidden = moves.length === 0;
        if (movesBox.textContent !== movesText)
            movesBox.textContent = movesText;

        const badge = element("badge");
        const label = paused ? "PAUSED" : phase === "break" ? "BREAK" : "";
        badge.hidden = label === "";
        setText("badge", label);
    }

    function showLink(linkState, text) {
        const link = element("link");
        link.dataset.state = linkState;
        element("clock").dataset.link = linkState;
        setText("link", text);
    }

    function scheduleReconnect(delay) {
        clearTimeout(retryTimer);
        retryTimer = setTimeout(connect, delay);
    }

    function connect() {
        clearTimeout(retryTimer);
        if (socket && socket.readyState <= WebSocket.OPEN)
            return;
        const scheme = location.protocol === "https:" ? "wss://" : "ws://";
        socket = new WebSocket(scheme + location.host + "/ws");
        socket.onopen = function () {
            retryDelay = 1000;
            showLink("open", "Live");
        };
        socket.onmessage = function (event) {
            let next;
            try {
                next = JSON.parse(event.data);
            } catch (error) {
                return;
            }
            if (!next || typeof next !== "object")
                return;
            state = next;
            receivedAt = performance.now();
            render();
        };
        socket.onclose = function (event) {
            socket = null;
            if (event.code === FullCode || event.code === PolicyCode) {
                showLink("refused", (event.reason || "The clock refused the connection.") + " Trying again in 30 seconds.");
                scheduleReconnect(30000);
                return;
            }
            showLink("lost", "Connection to the clock lost. Reconnecting…");
            scheduleReconnect(retryDelay);
            retryDelay = Math.min(retryDelay * 2, 10000);
        };
    }

    document.addEventListener("visibilitychange", function () {
        // A phone waking up reconnects at once instead of waiting out the back-off.
        if (document.visibilityState === "visible" && !socket)
            connect();
    });

    setInterval(render, 200);
    connect();
})();
