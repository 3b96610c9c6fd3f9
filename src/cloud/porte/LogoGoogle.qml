import QtQuick

// Google's "G" in its four colours, drawn at any size.
Canvas {
    implicitWidth: 16
    implicitHeight: 16
    antialiasing: true
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        const c = s / 2
        const r = s * 0.36
        ctx.lineWidth = s * 0.18
        ctx.lineCap = "butt"
        const arcs = [
            ["#EA4335", -2.45, -0.72],
            ["#FBBC05", 2.45, 3.84],
            ["#34A853", 0.72, 2.45],
            ["#4285F4", 0, 0.72]
        ]
        for (let i = 0; i < arcs.length; ++i) {
            ctx.beginPath()
            ctx.strokeStyle = arcs[i][0]
            ctx.arc(c, c, r, arcs[i][1], arcs[i][2], false)
            ctx.stroke()
        }
        ctx.fillStyle = "#4285F4"
        ctx.fillRect(c, c - s * 0.09, r + s * 0.09, s * 0.18)
    }
}
