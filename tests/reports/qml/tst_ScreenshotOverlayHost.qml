import QtQuick
import QtQuick.Controls
import QtTest
import Vessora.Core
import Vessora.Design
import Vessora.Reports

Item {
    id: scene
    width: 390
    height: 844

    Component {
        id: otherWindow
        Window { width: 200; height: 200; visible: true }
    }
    Component {
        id: hostComponent
        ScreenshotOverlayHost { anchors.fill: parent }
    }
    // A place that gets its size after the host is built, as the window's first layout gives it.
    Component {
        id: unsizedHolder
        Item { width: 0; height: 0 }
    }

    TestCase {
        name: "ScreenshotOverlayHost"
        when: windowShown

        // The timing tests measure without a screen reader's work in between.
        function cleanup() {
            fixture.deactivateAccessibility()
        }

        function makeHost(options) {
            const device = fixture.makeDevice(scene, options || {})
            const host = createTemporaryObject(hostComponent, scene, { store: device.store, reports: device.reports })
            verify(host)
            return host
        }
        // A named item of the host or of one of its sheets.
        function child(host, name) {
            let item = findChild(host, name)
            for (const sheetName of ["actionSheetFrame", "shareSheetLayer", "reportFormFrame"]) {
                const sheet = item ? null : findChild(host, sheetName)
                if (sheet)
                    item = findChild(sheet.contentItem, name)
            }
            verify(item, name)
            return item
        }
        function countChildren(item, name) {
            let n = 0
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name && c.visible)
                    ++n
                n += countChildren(c, name)
            }
            return n
        }
        function findVisible(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name && c.visible)
                    return c
                const inner = findVisible(c, name)
                if (inner)
                    return inner
            }
            return null
        }
        // The button labelled `label` of the file dialog among the window's popups.
        function pickerButton(overlay, label) {
            const find = (item, match) => {
                if (match(item))
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i], match)
                    if (found)
                        return found
                }
                return null
            }
            for (let i = 0; i < overlay.children.length; ++i) {
                const popupItem = overlay.children[i]
                if (!popupItem.visible || !findChild(popupItem, "fileDialogListView"))
                    continue
                return find(popupItem, item => item.visible && item.text === label && item.clicked !== undefined)
            }
            return null
        }
        // Lets the sheets finish sliding in or out: once what the last step changed has been drawn,
        // each sheet stands still (risen when shown, gone when not).
        function settle() {
            verify(frames.waitFor(scene, 15000), "no frame was drawn")
            const sheets = ["actionSheetFrame", "shareSheetLayer", "reportFormFrame"].map(name => findChild(scene, name))
                .filter(sheet => sheet)
            tryVerify(() => sheets.every(sheet => sheet.shown ? sheet.opened : !sheet.visible), 15000, "a sheet still moves")
        }

        // The closed sheets stay closed when the host is laid out or resized: none shows or
        // slides across the window, and the form is not built.
        function test_closedSheetsStayOutOfSightAsTheHostIsLaidOut() {
            const holder = createTemporaryObject(unsizedHolder, scene)
            const device = fixture.makeDevice(holder, {})
            const host = createTemporaryObject(hostComponent, holder, { store: device.store, reports: device.reports })
            verify(host)
            for (const size of [[390, 844], [390, 1000], [600, 700]]) {
                holder.width = size[0]
                holder.height = size[1]
                for (const frameName of ["actionSheetFrame", "reportFormFrame"]) {
                    const frame = child(host, frameName)
                    verify(!frame.visible && !frame.opened, frameName + " at " + size)
                }
                verify(!findChild(host, "reportForm"), "the form was built at " + size)
                verify(frames.waitFor(holder, 15000), "the new size was not drawn")
                verify(!child(host, "reportFormFrame").visible)
            }
        }

        function test_thumbnailFansThreeShotsAndOpensTheSheet() {
            const host = makeHost()
            const thumb = child(host, "floatingScreenshotThumb")
            verify(!thumb.visible)
            fixture.capture(3)
            tryCompare(thumb, "opacity", 1)
            tryVerify(() => Math.abs(thumb.x - (host.width - thumb.width - 16)) < 0.5)
            compare(countChildren(thumb, "thumbFrontCard"), 1)
            compare(countChildren(thumb, "thumbBackCard"), 2)
            compare(child(host, "thumbCountText").text, "3")
            compare(child(host, "screenshotThumbnail").Accessible.description, "3")
            mouseClick(child(host, "screenshotThumbnail"))
            verify(host.reports.showActionSheet)
            verify(!host.reports.showFloatingThumbnail)
            settle()
            verify(child(host, "actionSheetFrame").visible)
            compare(countChildren(child(host, "sheetShotStack"), "sheetBackCard"), 1)
            // The tilted card behind lies wholly inside the sheet's content margin.
            const back = findVisible(child(host, "sheetShotStack"), "sheetBackCard")
            for (const corner of [[0, 0], [0, back.height], [back.width, 0], [back.width, back.height]]) {
                const p = back.mapToItem(host, corner[0], corner[1])
                verify(p.x >= 20 - 0.5, "corner at x " + p.x)
            }
        }

        function test_oneShotHasNoBadgeAndTheCloseButtonDropsIt() {
            const host = makeHost()
            fixture.capture(1)
            const thumb = child(host, "floatingScreenshotThumb")
            tryVerify(() => Math.abs(thumb.x - (host.width - thumb.width - 16)) < 0.5)
            verify(!child(host, "thumbCountBadge").visible)
            compare(countChildren(child(host, "floatingScreenshotThumb"), "thumbBackCard"), 0)
            mouseClick(child(host, "dismissScreenshotThumb"))
            compare(host.reports.screenshotFlow.capturedShots.count, 0)
            verify(!host.reports.showFloatingThumbnail)
        }

        // A shot of a wide window shows whole on the thumbnail's card: both side edges of the
        // window are on it, not only its middle.
        function test_theThumbnailShowsTheShotsSideEdges() {
            const host = makeHost()
            fixture.captureWide()
            const thumb = child(host, "floatingScreenshotThumb")
            tryVerify(() => Math.abs(thumb.x - (host.width - thumb.width - 16)) < 0.5)
            const front = findVisible(thumb, "thumbFrontCard")
            verify(front)
            settle()
            const picture = grabImage(scene)
            for (const x of [4, front.width - 5]) {
                const point = front.mapToItem(scene, x, front.height / 2)
                const red = picture.red(Math.round(point.x), Math.round(point.y))
                const green = picture.green(Math.round(point.x), Math.round(point.y))
                verify(red > 150 && green < 90,
                       "the window's edge is cut off the card at x " + x + " (" + red + ", " + green + ")")
            }
        }

        function test_sheetSavesToPicturesAndShares() {
            const host = makeHost()
            fixture.capture(2)
            host.reports.screenshotFlow.openActionSheet()
            settle()
            mouseClick(child(host, "actionShareScreenshots"))
            verify(host.reports.showShareSheet)
            settle()
            mouseClick(child(host, "shareCopyToClipboard"))
            compare(fixture.copiedImages(), 2)
            verify(!host.reports.showShareSheet)
            verify(host.reports.showActionSheet)
            settle()

            mouseClick(child(host, "actionSaveToPhotos"))
            compare(fixture.photoBatches(), 1)
            verify(!host.reports.showActionSheet)
            compare(host.reports.screenshotFlow.capturedShots.count, 0)
            verify(host.reports.toasts.hasToast)
            compare(child(host, "reportToastText").text, "2 screenshots saved to Pictures.")
        }

        function test_tappingOutsideTheSheetDropsTheShots() {
            const host = makeHost()
            fixture.capture(1)
            host.reports.screenshotFlow.openActionSheet()
            settle()
            mouseClick(host, host.width / 2, 20)
            verify(!host.reports.showActionSheet)
            compare(host.reports.screenshotFlow.capturedShots.count, 0)
        }

        function test_formOpensAfterTheHandOverAndSends() {
            const host = makeHost()
            fixture.capture(2)
            host.reports.screenshotFlow.openActionSheet()
            settle()
            mouseClick(child(host, "actionReportBug"))
            verify(!host.reports.showReportForm)
            fixture.advance(220)
            verify(host.reports.showReportForm)
            settle()
            verify(child(host, "reportFormBack").visible)
            compare(child(host, "reportFormTitle").text, Localization.text("report.form.title_bug", AppLanguage.En))
            const send = child(host, "sendReportButton")
            verify(send.enabled) // two images attached
            mouseClick(child(host, "reportType-idea"))
            compare(host.reports.formState.formKind, "idea")
            compare(child(host, "reportFormTitle").text, Localization.text("report.form.title_idea", AppLanguage.En))
            mouseClick(send)
            compare(fixture.uploads(), 1)
            verify(!host.reports.showReportForm)
            compare(host.reports.outbox.queuedCount, 0)
            compare(child(host, "reportToastText").text, Localization.text("report.toast.sent", AppLanguage.En))
        }

        function test_anUnreachableServerQueuesTheReport() {
            const host = makeHost({ upload: "fail" })
            host.reports.resumeDraft()
            settle()
            verify(!child(host, "reportFormBack").visible)
            const send = child(host, "sendReportButton")
            verify(!send.enabled)
            verify(child(host, "reportNoScreenshots").visible)
            const placeholder = findChild(child(host, "reportTextEditor"), "textAreaPlaceholder")
            verify(placeholder.visible)
            host.reports.formState.formText = "  \n "
            verify(!placeholder.visible)
            verify(!send.enabled)
            host.reports.formState.formText = "The history chart is empty."
            verify(send.enabled)
            mouseClick(send)
            compare(host.reports.outbox.queuedCount, 1)
            verify(host.reports.toasts.isWarning)
            compare(child(host, "reportToastText").text, Localization.text("report.toast.queued", AppLanguage.En))
        }

        // The report's fate is spoken as the toast shows: a notification (what the desktop's
        // screen reader speaks as it shows) named by the toast's words.
        function test_aQueuedReportIsSpokenAsANotification() {
            fixture.activateAccessibility()
            const host = makeHost({ upload: "fail" })
            host.reports.resumeDraft()
            settle()
            host.reports.formState.formText = "The history chart is empty."
            fixture.recordAccessibleUpdates()
            mouseClick(child(host, "sendReportButton"))
            compare(host.reports.outbox.queuedCount, 1)
            const queued = Localization.text("report.toast.queued", AppLanguage.En)
            compare(child(host, "reportToastText").text, queued)
            tryVerify(() => fixture.accessibleUpdates().some(
                          u => u.kind === "show" && u.role === Accessible.Notification && u.text === queued),
                      5000, JSON.stringify(fixture.accessibleUpdates().filter(u => u.kind === "show")))
        }

        function test_saveDraftIsDisabledWhileSending() {
            const host = makeHost({ upload: "hold" })
            host.reports.resumeDraft()
            settle()
            host.reports.formState.formText = "Sending this"
            const draft = child(host, "saveReportDraft")
            verify(draft.enabled)
            mouseClick(child(host, "sendReportButton"))
            verify(host.reports.formState.isSending)
            verify(!draft.enabled)
            verify(child(host, "reportSendingSpinner").visible)
            mouseClick(draft)
            verify(!fixture.draftFileExists())
            fixture.answerHeld(true)
            verify(!host.reports.formState.isSending)
            verify(draft.enabled)
        }

        function test_removingTheLastImageBringsBackTheEmptyNote() {
            const host = makeHost()
            host.reports.resumeDraft()
            fixture.addPickedImage()
            settle()
            verify(!child(host, "reportNoScreenshots").visible)
            const shot = host.reports.formState.formScreenshots
            compare(shot.count, 1)
            const attachments = child(host, "reportAttachments")
            tryVerify(() => attachments.itemAtIndex(0) !== null)
            const remove = findChild(attachments.itemAtIndex(0), "removeShot-" + attachments.itemAtIndex(0).shotId)
            verify(remove)
            mouseClick(remove)
            compare(shot.count, 0)
            verify(child(host, "reportNoScreenshots").visible)
        }

        function test_dictateNamesTheInputMethodOrOnlyFocusesTheEditor_data() {
            return [
                { tag: "no input method", inputMethod: "", hint: false },
                { tag: "IBus", inputMethod: "IBus", hint: true },
            ]
        }
        function test_dictateNamesTheInputMethodOrOnlyFocusesTheEditor(data) {
            const host = makeHost({ inputMethod: data.inputMethod })
            host.reports.resumeDraft()
            settle()
            const hint = child(host, "reportDictateHint")
            verify(!hint.visible)
            mouseClick(child(host, "reportDictate"))
            verify(child(host, "reportTextEditor").activeFocus)
            compare(hint.visible, data.hint)
            if (data.hint)
                verify(hint.text.indexOf(data.inputMethod) >= 0, hint.text)
        }

        // The file is named as it is spelt on disk, place markers too, and the limit after it.
        function test_aPickedFileOverTheLimitIsNamedInTheForm_data() {
            return [
                { tag: "a plain name", name: "huge.png" },
                { tag: "a name holding place markers", name: "0 big %2 shot.png" },
                { tag: "a name holding its own %1", name: "%1 of %2 (%3).png" },
            ]
        }
        function test_aPickedFileOverTheLimitIsNamedInTheForm(data) {
            const host = makeHost()
            host.reports.resumeDraft()
            settle()
            const error = child(host, "reportPickError")
            verify(!error.visible)
            fixture.pickWithOneTooLarge(data.name)
            tryCompare(host.reports.formState.formScreenshots, "count", 1)
            verify(error.visible)
            compare(error.text, data.name + " was not added: each image can be at most "
                    + host.reports.formState.pickSizeLimitMB + " MB.")
            compare(error.Accessible.name, error.text)
        }

        // A long text grows the box to its limit and then scrolls inside it with the cursor in
        // view; the form below stays within reach of the wheel, up to the send button.
        function test_aLongTextScrollsInItsBoxAndTheFormScrollsToTheButtons() {
            const host = makeHost()
            host.reports.resumeDraft()
            settle()
            const editor = child(host, "reportTextEditor")
            const area = editor.editor || editor
            mouseClick(editor, editor.width / 2, LUMAESpacing.medium)
            verify(area.activeFocus)
            const frame = child(host, "reportFormFrame")
            const cursorInView = () => {
                const box = editor.mapToItem(null, 0, 0)
                const r = area.cursorRectangle
                const at = area.mapToItem(null, r.x, r.y)
                return at.y >= box.y - 0.5 && at.y + r.height <= box.y + editor.height + 0.5
            }
            const empty = editor.height
            let heights = []
            for (let line = 1; line <= 30; ++line) {
                keyClick(Qt.Key_X)
                keyClick(Qt.Key_Return)
                waitForItemPolished(editor.parent)
                heights.push(editor.height)
                verify(cursorInView(), "the cursor is hidden on line " + line)
            }
            compare(host.reports.formState.formText.split("\n").length, 31)
            compare(heights[29], heights[14], "the text box grows without limit")
            verify(heights[14] > empty, "the text box does not grow")

            const scroller = child(host, "reportFormScroll")
            const send = child(host, "sendReportButton")
            const sendBottom = () => send.mapToItem(null, 0, send.height).y
            const frameBottom = frame.y + frame.height
            for (let i = 0; i < 20 && sendBottom() > frameBottom; ++i)
                mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -120)
            tryVerify(() => sendBottom() <= frameBottom, 2000, "the send button stays below the form")
        }

        // The image picker opened from the form lies above the form's sheet and its scrim and
        // takes the mouse: a click on its cancel button closes it.
        function test_theImagePickerTakesTheMouseAboveTheSheet() {
            const host = makeHost()
            host.reports.resumeDraft()
            settle()
            const form = findChild(child(host, "reportFormFrame").contentItem, "reportForm")
            mouseClick(child(host, "reportAddImage"))
            tryVerify(() => form.picking)
            settle()
            const cancel = pickerButton(Overlay.overlay, qsTrId("common.cancel"))
            verify(cancel, "no cancel button in the picker")
            mouseClick(cancel)
            tryVerify(() => !form.picking, 1000, "the click did not reach the picker")
            verify(host.reports.showReportForm)
        }
        function test_printScreenInTheWindowCapturesIt() {
            const host = makeHost({ realCapture: true })
            keyClick(Qt.Key_Print)
            compare(host.reports.screenshotFlow.capturedShots.count, 1)
            verify(host.reports.showFloatingThumbnail)
        }

        // The real window's configuration: the key and the window capture, the time on the
        // stepping clock. The thumbnail stays its full 8 s although another window of the app
        // takes the focus, and the key pressed again within the 1.2 s cooldown captures nothing.
        function test_theThumbnailStays8SecondsInTheRealWindow() {
            const host = makeHost({ realCapture: true })
            const thumb = child(host, "floatingScreenshotThumb")
            keyClick(Qt.Key_Print)
            verify(host.reports.showFloatingThumbnail)
            compare(host.reports.screenshotFlow.capturedShots.count, 1)
            tryCompare(thumb, "opacity", 1, 15000)
            fixture.advance(500)
            keyClick(Qt.Key_Print)
            compare(host.reports.screenshotFlow.capturedShots.count, 1)
            const other = createTemporaryObject(otherWindow, scene)
            other.requestActivate()
            tryVerify(() => other.active, 15000)
            fixture.advance(6500)
            verify(host.reports.showFloatingThumbnail, "hidden before 8 s")
            verify(thumb.visible)
            other.close()
            tryVerify(() => !other.visible, 15000)
            fixture.advance(999)
            verify(host.reports.showFloatingThumbnail, "hidden before 8 s")
            fixture.advance(1)
            verify(!host.reports.showFloatingThumbnail, "shown after 8 s")
            compare(host.reports.screenshotFlow.capturedShots.count, 0)
        }
    }
}
