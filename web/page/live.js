// The room view: shows each state the clock pushes over the WebSocket and counts down between
// pushes, so the digits move smoothly; says when the link is lost (the clock sends at least every
// heartbeat, so silence means the link is gone) and reconnects by itself; fits every figure to
// its cell; keeps the screen awake.
"use strict";

(function () {
    const FullCode = 4001;
    const PolicyCode = 1008;
    // Silence for this many heartbeats is a lost link.
    const HeartbeatsMissed = 3;
    const RetryMs = 1000;

    let state = null;
    let receivedAt = 0;
    let retryTimer = 0;
    let socket = null;
    let linkLost = false;
    let frozenElapsed = 0; // how far the figures had counted when the link was lost
    let connectingSince = 0;

    function element(id) {
        return document.getElementById(id);
    }

    const t = pageTexts.t;

    // The level's title in the page's language: the phase and the level say which.
    function levelTitle(phase, texts) {
        if (phase === "level" && typeof state.level === "number")
            return pageTexts.format("Round %1 Time Remaining", state.level);
        if (phase === "break")
            return t("Break Time Remaining");
        if (phase === "over")
            return t("Tournament Over");
        if (phase === "notBegun")
            return t("No Tournament Running");
        return texts.Level;
    }

    function setText(id, text) {
        const field = element(id);
        const value = text === null || text === undefined ? "" : String(text);
        if (field.textContent !== value) {
            field.textContent = value;
            fit(field);
        }
    }

    // The payouts place by place, so that a narrow screen breaks the line between places rather
    // than making every place too small to read.
    function setPlaces(id, text) {
        const field = element(id);
        const value = text === null || text === undefined ? "" : String(text);
        if (field.dataset.text === value)
            return;
        field.dataset.text = value;
        field.textContent = "";
        const parts = value === "" ? [] : value.split(" \u00b7 ");
        parts.forEach(function (part, index) {
            const place = document.createElement("span");
            place.className = "place";
            place.textContent = index + 1 < parts.length ? part + " \u00b7" : part;
            field.appendChild(place);
            if (index + 1 < parts.length)
                field.appendChild(document.createTextNode(" "));
        });
        fit(field);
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

    // Each figure at the size its cell's style gives it, or smaller until it fits the cell.
    function fit(field) {
        if (field.classList.contains("fit"))
            pageTexts.fitWidth(field, 0.97);
    }

    function fitAll() {
        document.querySelectorAll(".fit").forEach(fit);
    }

    function elapsedSinceReceipt() {
        if (!state || !state.running)
            return 0;
        // With the link lost nothing is invented: the figures stand where they were when it went.
        return linkLost ? frozenElapsed : performance.now() - receivedAt;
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
        const long = String(time || "").length > 5;
        if (element("time").classList.contains("long") !== long) {
            element("time").classList.toggle("long", long);
            fit(element("time"));
        }
        setText("time", time);
        setText("level", levelTitle(phase, texts));
        setText("blinds", texts.Blinds);
        setText("ante", texts.Ante);
        setText("next", texts.NextLevels);
        setText("players", texts.Players);
        setText("stack", texts.Stack);
        // A tournament played for money sends its prize pool; one played for nothing sends none.
        const money = typeof texts.PrizePool === "string";
        if (element("money").hidden === money) {
            element("money").hidden = !money;
            clock.dataset.money = money ? "true" : "false";
            fitAll();
        }
        setText("pool", money ? texts.PrizePool : "");
        setText("chips", money ? texts.ChipsInPlay : "");
        setText("rebuys", money ? texts.Rebuys : "");
        setText("addons", money ? texts.AddOns : "");
        setPlaces("payouts", money ? texts.Payouts : "");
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

        // Moves and breaks the director still has to make, as the clock's board shows them: the table that
        // breaks, then every move in columns.
        const breaking = typeof texts.TableBreaking === "string" ? texts.TableBreaking : "";
        const moves = typeof texts.TableMoves === "string" ? texts.TableMoves : "";
        const movesBox = element("moves");
        movesBox.hidden = breaking === "" && moves === "";
        // The time gives up height to them, as on the board, so nothing runs into the figures around it.
        const rows = (breaking === "" ? 0 : 1) + moves.split("\n").filter(function (line) { return line !== ""; }).length;
        const movesLook = rows === 0 ? "none" : rows <= 2 ? "few" : "many";
        if (clock.dataset.moves !== movesLook) {
            clock.dataset.moves = movesLook;
            fit(element("time"));
        }
        const title = element("movesTitle");
        title.hidden = breaking === "";
        if (title.textContent !== breaking)
            title.textContent = breaking;
        const list = element("movesList");
        if (list.dataset.moves !== moves) {
            list.dataset.moves = moves;
            list.replaceChildren.apply(list, moves.split("\n").filter(function (line) {
                return line !== "";
            }).map(function (line) {
                const item = document.createElement("li");
                item.textContent = line;
                return item;
            }));
        }

        // The chips to colour up at this break with the race's numbers, and the expected end when the
        // director shows it to the room, as the display windows show them.
        const notice = [texts.ColourUp, texts.ChipRace, texts.ExpectedEnd].filter(function (line) {
            return typeof line === "string" && line !== "";
        }).join("\n");
        const noticeBox = element("notice");
        noticeBox.hidden = notice === "";
        if (noticeBox.textContent !== notice)
            noticeBox.textContent = notice;

        const badge = element("badge");
        const label = paused ? t("PAUSED") : phase === "break" ? t("BREAK") : "";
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
        // A little spread, so that a room of phones does not knock at the same instant.
        retryTimer = setTimeout(connect, delay + Math.random() * 250);
    }

    function lose(text) {
        if (!linkLost)
            frozenElapsed = performance.now() - receivedAt;
        linkLost = true;
        showLink("lost", text);
        render();
    }

    function connect() {
        clearTimeout(retryTimer);
        if (socket && socket.readyState <= WebSocket.OPEN)
            return;
        const scheme = location.protocol === "https:" ? "wss://" : "ws://";
        const opened = new WebSocket(scheme + location.host + "/ws");
        socket = opened;
        connectingSince = performance.now();
        opened.onopen = function () {
            if (socket === opened)
                receivedAt = performance.now();
        };
        opened.onmessage = function (event) {
            if (socket !== opened)
                return;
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
            linkLost = false;
            showLink("open", t("Live"));
            render();
        };
        opened.onclose = function (event) {
            if (socket !== opened)
                return;
            socket = null;
            if (event.code === FullCode || event.code === PolicyCode) {
                lose((event.reason || t("The clock refused the connection.")) + " " + t("Trying again in 30 seconds."));
                element("link").dataset.state = "refused";
                scheduleReconnect(30000);
                return;
            }
            lose(t("Connection to the clock lost. Reconnecting\u2026"));
            scheduleReconnect(RetryMs);
        };
    }

    // The clock speaks at least every heartbeat; hearing nothing for a few means the link is gone,
    // even where the network dropped without a word and the socket still looks open.
    function watch() {
        if (!socket)
            return;
        const heartbeat =
            state && typeof state.heartbeatMs === "number" && state.heartbeatMs > 0 ? state.heartbeatMs : 2000;
        if (socket.readyState === WebSocket.CONNECTING) {
            // A connection the network swallows is given up and tried again.
            if (performance.now() - connectingSince > Math.max(3000, HeartbeatsMissed * heartbeat)) {
                const stuck = socket;
                socket = null;
                stuck.close();
                scheduleReconnect(0);
            }
            return;
        }
        if (socket.readyState !== WebSocket.OPEN || !state)
            return;
        if (performance.now() - receivedAt <= HeartbeatsMissed * heartbeat)
            return;
        const silent = socket;
        socket = null;
        silent.close();
        lose(t("No word from the clock: connection lost. Reconnecting\u2026"));
        connect();
    }

    // Phones dim and lock while the clock is watched: the Wake Lock where the page is a secure
    // context, and elsewhere (plain http on the room's network) a muted inline video of the page's
    // own canvas, which phones' browsers keep the screen on for while it plays.
    const awake = {lock: null, video: null};

    function keepAwakeByVideo() {
        if (!awake.video) {
            const canvas = document.createElement("canvas");
            canvas.width = 2;
            canvas.height = 2;
            if (typeof canvas.captureStream !== "function")
                return false;
            const context = canvas.getContext("2d");
            const video = element("keepAwake");
            video.muted = true;
            video.loop = true;
            video.playsInline = true;
            video.srcObject = canvas.captureStream(1);
            let tick = 0;
            // A stream only runs while its canvas changes.
            setInterval(function () {
                tick = 1 - tick;
                context.fillStyle = tick ? "#0a0d12" : "#0a0d13";
                context.fillRect(0, 0, 2, 2);
            }, 1000);
            awake.video = video;
        }
        const playing = awake.video.play();
        if (playing && typeof playing.catch === "function")
            playing.catch(function () {});
        document.body.dataset.awake = "video";
        return true;
    }

    function keepAwake() {
        if (document.visibilityState !== "visible")
            return;
        if (window.isSecureContext && navigator.wakeLock && typeof navigator.wakeLock.request === "function") {
            if (awake.lock && !awake.lock.released)
                return;
            navigator.wakeLock.request("screen").then(function (lock) {
                awake.lock = lock;
                document.body.dataset.awake = "wakelock";
            }, function () {
                keepAwakeByVideo();
            });
            return;
        }
        keepAwakeByVideo();
    }

    document.addEventListener("visibilitychange", function () {
        if (document.visibilityState !== "visible")
            return;
        // A phone waking up reconnects at once and asks again to stay awake (a lock ends when hidden).
        if (!socket)
            connect();
        keepAwake();
    });
    // A browser may want a touch before it plays anything.
    document.addEventListener("pointerdown", keepAwake);

    window.addEventListener("resize", fitAll);
    setInterval(function () {
        watch();
        render();
    }, 200);
    pageTexts.whenReady(function () {
        if (element("link").dataset.state === "connecting")
            element("link").textContent = t("Connecting to the clock\u2026");
        render();
        fitAll();
    });
    connect();
    keepAwake();
    fitAll();
})();
