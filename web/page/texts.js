// The pages' own words in the viewer's language, asked of the clock once with the browser's languages;
// English until they come (and if they never do). Elements marked data-t take their text from here,
// data-t-label their aria-label and data-t-placeholder their placeholder; what a page writes itself it
// writes with pageTexts.t or pageTexts.format, and writes again when pageTexts.whenReady calls it.
// pageTexts.fitWidth shrinks an element's words to the width it has, as a longer language needs.
"use strict";

const pageTexts = (function () {
    let words = {};
    let ready = false;
    const waiting = [];

    function t(text) {
        return typeof words[text] === "string" ? words[text] : text;
    }

    // A text with its %1, %2… filled in, each once: a name holding "%2" stays as it is.
    function format(text) {
        const values = arguments;
        return t(text).replace(/%(\d+)/g, function (whole, number) {
            const index = Number(number);
            return index >= 1 && index < values.length ? String(values[index]) : whole;
        });
    }

    function translateMarked() {
        document.querySelectorAll("[data-t]").forEach(function (node) {
            node.textContent = t(node.dataset.t);
        });
        document.querySelectorAll("[data-t-label]").forEach(function (node) {
            node.setAttribute("aria-label", t(node.dataset.tLabel));
        });
        document.querySelectorAll("[data-t-placeholder]").forEach(function (node) {
            node.setAttribute("placeholder", t(node.dataset.tPlaceholder));
        });
    }

    // Called once the words are in, at once if they are in already.
    function whenReady(redraw) {
        if (ready)
            redraw();
        else
            waiting.push(redraw);
    }

    // The words at the font size of their style, or smaller until they take at most `share` of the
    // element's width.
    function fitWidth(node, share) {
        node.style.fontSize = "";
        const room = node.clientWidth;
        const needed = node.scrollWidth;
        if (room > 0 && needed > room) {
            const size = parseFloat(getComputedStyle(node).fontSize);
            node.style.fontSize = Math.max(1, Math.floor(size * room / needed * share * 10) / 10) + "px";
        }
    }

    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    fetch("/texts.json?lang=" + encodeURIComponent(languages.join(",")), {cache: "no-store"})
        .then(function (response) { return response.ok ? response.json() : null; })
        .then(function (answer) {
            if (!answer || typeof answer.texts !== "object" || answer.texts === null)
                return;
            words = answer.texts;
            if (typeof answer.lang === "string")
                document.documentElement.lang = answer.lang;
            translateMarked();
            ready = true;
            waiting.splice(0).forEach(function (redraw) { redraw(); });
        })
        .catch(function () {});

    return {t: t, format: format, whenReady: whenReady, fitWidth: fitWidth};
})();
