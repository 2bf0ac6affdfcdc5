// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// The app's own symbols, drawn on a 24-point grid. "stroke" symbols are outlines drawn with a
// pen; the others are filled (even-odd, so inner shapes cut holes).

function gear() {
    // Ten teeth around a ring with a round hole.
    const teeth = 10, outer = 10.5, inner = 8, hole = 3.6, c = 12
    let d = ""
    for (let i = 0; i < teeth * 4; ++i) {
        const r = (i % 4 < 2) ? outer : inner
        const a = (i + 0.5) * Math.PI * 2 / (teeth * 4)
        d += (i === 0 ? "M" : "L") + (c + r * Math.cos(a)).toFixed(2) + " " + (c + r * Math.sin(a)).toFixed(2)
    }
    d += "Z M" + (c + hole) + " " + c + " A" + hole + " " + hole + " 0 1 0 " + (c - hole) + " " + c
       + " A" + hole + " " + hole + " 0 1 0 " + (c + hole) + " " + c + "Z"
    return d
}

const symbols = {
    "music.note": { d: "M14 3v10.6A4 4 0 1 0 16 17V7.5h4.5V3z" },
    "lungs.fill": { d: "M11 2.5h2v7.3l2.6 1.7V8.2c0-1.6 1.3-2.6 2.7-2 2.6 1.1 4.2 6.2 4.2 10.6 0 2.6-1.6 3.7-3.7 3.7-2.6 0-4.2-1.6-4.7-3.7l-.5-3.3L12 12.2l-1.6 1.3-.5 3.3c-.5 2.1-2.1 3.7-4.7 3.7-2.1 0-3.7-1.1-3.7-3.7 0-4.4 1.6-9.5 4.2-10.6 1.4-.6 2.7.4 2.7 2v3.3L11 9.8z" },
    "timer": { d: "M12 5.5A7.75 7.75 0 1 1 11.99 5.5Z M12 13.25V9 M9.5 2.5h5", stroke: true },
    "xmark": { d: "M6.5 6.5L17.5 17.5M17.5 6.5L6.5 17.5", stroke: true },
    "play.fill": { d: "M7 4.2v15.6c0 .8.8 1.2 1.5.8l12-7.8c.6-.4.6-1.2 0-1.6l-12-7.8C7.8 3 7 3.4 7 4.2z" },
    "arrow.clockwise": { d: "M19.05 9.43A7.5 7.5 0 1 1 12 4.5 M9.6 1.9L12.3 4.5L9.6 7.1", stroke: true },
    "pause.fill": { d: "M6 4.5c0-.8.7-1.5 1.5-1.5h2c.8 0 1.5.7 1.5 1.5v15c0 .8-.7 1.5-1.5 1.5h-2c-.8 0-1.5-.7-1.5-1.5zM13 4.5c0-.8.7-1.5 1.5-1.5h2c.8 0 1.5.7 1.5 1.5v15c0 .8-.7 1.5-1.5 1.5h-2c-.8 0-1.5-.7-1.5-1.5z" },
    // Settings rows and the share sheet's activities.
    "paperplane": { d: "M21 3L10.2 13.8M21 3l-6.8 18-4-7.2L3 9.8z", stroke: true },
    "star": { d: "M12 2.8l2.85 5.8 6.35.92-4.6 4.48 1.09 6.33L12 17.35l-5.69 2.98 1.09-6.33-4.6-4.48 6.35-.92z", stroke: true },
    "square.and.arrow.up": { d: "M12 2.8V15M8 6.6l4-3.8 4 3.8M9 10H6.5A1.5 1.5 0 0 0 5 11.5v8A1.5 1.5 0 0 0 6.5 21h11a1.5 1.5 0 0 0 1.5-1.5v-8a1.5 1.5 0 0 0-1.5-1.5H15", stroke: true },
    "circle.grid.2x2": { d: "M7 3.5A3.5 3.5 0 1 1 6.99 3.5ZM17 3.5A3.5 3.5 0 1 1 16.99 3.5ZM7 13.5A3.5 3.5 0 1 1 6.99 13.5ZM17 13.5A3.5 3.5 0 1 1 16.99 13.5Z", stroke: true },
    "doc.on.doc": { d: "M9 8h9.5A1.5 1.5 0 0 1 20 9.5v10a1.5 1.5 0 0 1-1.5 1.5H9a1.5 1.5 0 0 1-1.5-1.5v-10A1.5 1.5 0 0 1 9 8zM4.5 16V4.5A1.5 1.5 0 0 1 6 3h9", stroke: true },
    "envelope": { d: "M4.5 5.5h15A1.5 1.5 0 0 1 21 7v10a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 17V7a1.5 1.5 0 0 1 1.5-1.5zM3.5 6.5l8.5 6.8 8.5-6.8", stroke: true },
    "safari": { d: "M12 3A9 9 0 1 1 11.99 3ZM15.8 8.2l-2.3 5.3-5.3 2.3 2.3-5.3z", stroke: true },
    "chevron.right": { d: "M9.5 5.5L16 12l-6.5 6.5", stroke: true },
    // The mixer: a sound joins what plays.
    "plus": { d: "M12 5v14M5 12h14", stroke: true },
    "slider.horizontal": { d: "M4 8h16M4 16h16M9 5.5v5M15 13.5v5", stroke: true },
    "waveform": { d: "M3 12h1.5M7 9v6M10.5 5v14M14 8v8M17.5 10v4M21 12h-1", stroke: true },
    "pencil": { d: "M5 19l1-4.5L15.5 5l3.5 3.5L9.5 18zM13.5 7l3.5 3.5", stroke: true },
}

// The gear is worked out when first asked for: the module runs this script for the first file
// that imports it (the window), before the first frame, and no symbol shows in that frame.
let gearSymbol = null

function symbol(name) {
    if (name === "gear") {
        if (!gearSymbol)
            gearSymbol = { d: gear() }
        return gearSymbol
    }
    return symbols[name] || { d: "" }
}
