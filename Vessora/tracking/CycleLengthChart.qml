import QtQuick
import QtQuick.Shapes
import Vessora.Core
import Vessora.Design
import Vessora.Tracking

// The cycle-length chart of the history: the lengths of the recent cycles as a plum line with
// points over their start dates, dashed reference lines at 21 and 35 days, the day scale on the
// trailing edge and the first and last start below. The controller gives every value; this
// only maps them onto the plot area.
Item {
    id: chart

    required property HistoryController controller

    // Read as a chart whose points and reference lines each say their values; the scale and the
    // date labels only draw them.
    Accessible.role: Accessible.Chart

    readonly property real plotLeft: 4
    readonly property real plotTop: 6
    readonly property real plotRight: width - axisWidth
    readonly property real plotBottom: height - dateRow.height - 6
    readonly property real axisWidth: 30
    // The points' span: inset from the plot's edges so that the first and last start, centred
    // under their points, stay inside the chart.
    readonly property real pointsLeft: Math.max(plotLeft + 4, firstDate.implicitWidth / 2)
    readonly property real pointsRight: Math.min(plotRight - 4, width - lastDate.implicitWidth / 2)
    readonly property real plotWidth: Math.max(1, pointsRight - pointsLeft)
    readonly property real plotHeight: Math.max(1, plotBottom - plotTop)

    function px(x) { return pointsLeft + x * plotWidth }
    function py(days) { return plotBottom - days / Math.max(1, controller.chartMax) * plotHeight }

    // Grid and day scale.
    Repeater {
        model: chart.controller.chartTicks
        delegate: Item {
            required property int modelData
            Rectangle {
                x: chart.plotLeft
                y: chart.py(modelData)
                width: chart.plotRight - chart.plotLeft
                height: 1
                color: LUMAEPalette.chartGrid
            }
            LUMAEText {
                x: chart.plotRight + 6
                y: chart.py(modelData) - height / 2
                text: modelData
                font: LUMAEType.caption2
                color: LUMAEPalette.inkTertiary
            }
        }
    }

    // Reference lines.
    Repeater {
        model: chart.controller.referenceLines
        delegate: Shape {
            required property int modelData
            objectName: "referenceLine-" + modelData
            anchors.fill: parent
            Accessible.role: Accessible.StaticText
            Accessible.name: Localization.fill(qsTrId("a11y.value_pair"), [qsTrId("history.chart.reference"), modelData])
            ShapePath {
                strokeColor: LUMAEPalette.mauve
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 4]
                fillColor: "transparent"
                startX: chart.plotLeft
                startY: chart.py(modelData)
                PathLine { x: chart.plotRight; y: chart.py(modelData) }
            }
        }
    }

    // The lengths.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: LUMAEPalette.plumFixed
            strokeWidth: 2
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline {
                path: {
                    const points = chart.controller.chartPoints
                    const out = []
                    for (let i = 0; i < points.length; ++i)
                        out.push(Qt.point(chart.px(points[i].x), chart.py(points[i].y)))
                    return out
                }
            }
        }
    }
    Repeater {
        objectName: "chartPoints"
        model: chart.controller.chartPoints
        delegate: Rectangle {
            required property var modelData
            objectName: "chartPoint-" + modelData.id
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.spoken
            x: chart.px(modelData.x) - width / 2
            y: chart.py(modelData.y) - height / 2
            width: 7
            height: 7
            radius: width / 2
            color: LUMAEPalette.plumFixed
        }
    }

    // The first and last start, each centred under its point (the points keep clear of the
    // edges for it; a label wider than the chart's half still stays inside the chart).
    Item {
        id: dateRow
        anchors.bottom: parent.bottom
        width: chart.width
        height: firstDate.implicitHeight

        function labelX(pointX, labelWidth) {
            return Math.max(0, Math.min(chart.px(pointX) - labelWidth / 2, chart.width - labelWidth))
        }
        readonly property var points: chart.controller.chartPoints

        LUMAEText {
            id: firstDate
            objectName: "chartFirstDate"
            x: dateRow.points.length > 0 ? dateRow.labelX(dateRow.points[0].x, width) : chart.plotLeft
            text: chart.controller.chartDateLabels.length > 0 ? chart.controller.chartDateLabels[0] : ""
            font: LUMAEType.caption2
            color: LUMAEPalette.inkTertiary
        }
        LUMAEText {
            id: lastDate
            objectName: "chartLastDate"
            x: dateRow.points.length > 0 ? dateRow.labelX(dateRow.points[dateRow.points.length - 1].x, width) : 0
            visible: chart.controller.chartDateLabels.length > 1
            text: visible ? chart.controller.chartDateLabels[1] : ""
            font: LUMAEType.caption2
            color: LUMAEPalette.inkTertiary
        }
    }
}
