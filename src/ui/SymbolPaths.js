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
    "gear": { d: gear() },
    "xmark": { d: "M6.5 6.5L17.5 17.5M17.5 6.5L6.5 17.5", stroke: true },
    "play.fill": { d: "M7 4.2v15.6c0 .8.8 1.2 1.5.8l12-7.8c.6-.4.6-1.2 0-1.6l-12-7.8C7.8 3 7 3.4 7 4.2z" },
    "arrow.clockwise": { d: "M19.05 9.43A7.5 7.5 0 1 1 12 4.5 M9.6 1.9L12.3 4.5L9.6 7.1", stroke: true },
    "pause.fill": { d: "M6 4.5c0-.8.7-1.5 1.5-1.5h2c.8 0 1.5.7 1.5 1.5v15c0 .8-.7 1.5-1.5 1.5h-2c-.8 0-1.5-.7-1.5-1.5zM13 4.5c0-.8.7-1.5 1.5-1.5h2c.8 0 1.5.7 1.5 1.5v15c0 .8-.7 1.5-1.5 1.5h-2c-.8 0-1.5-.7-1.5-1.5z" },
}

function symbol(name) {
    return symbols[name] || { d: "" }
}
