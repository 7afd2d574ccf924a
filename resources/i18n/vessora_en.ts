<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="a11y.decrease">
        <source>Decrease</source>
        <translation>Decrease</translation>
    </message>
    <message id="a11y.increase">
        <source>Increase</source>
        <translation>Increase</translation>
    </message>
    <message id="a11y.main_tabs">
        <source>Main sections</source>
        <translation>Main sections</translation>
    </message>
    <message id="a11y.not_selected">
        <source>Not selected</source>
        <translation>Not selected</translation>
    </message>
    <message id="a11y.scroll_page">
        <source>Scroll the page</source>
        <translation>Scroll the page</translation>
    </message>
    <message id="a11y.scroll_text">
        <source>Scroll text</source>
        <translation>Scroll text</translation>
    </message>
    <message id="a11y.selected">
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message id="a11y.today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="a11y.value_pair">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="brand.tagline">
        <source>PRIVATE CYCLE JOURNAL</source>
        <translation>PRIVATE CYCLE JOURNAL</translation>
    </message>
    <message id="calendar.a11y.logged">
        <source>, period logged</source>
        <translation>, period logged</translation>
    </message>
    <message id="calendar.a11y.next_month">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="calendar.a11y.observed">
        <source>, check-in logged</source>
        <translation>, check-in logged</translation>
    </message>
    <message id="calendar.a11y.predicted">
        <source>, predicted period</source>
        <translation>, predicted period</translation>
    </message>
    <message id="calendar.a11y.prev_month">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="calendar.earlier_months">
        <source>Show earlier months</source>
        <translation>Show earlier months</translation>
    </message>
    <message id="calendar.edit_daily_log">
        <source>Daily log</source>
        <translation>Daily log</translation>
    </message>
    <message id="calendar.edit_period_dates">
        <source>Period dates</source>
        <translation>Period dates</translation>
    </message>
    <message id="calendar.later_months">
        <source>Show later months</source>
        <translation>Show later months</translation>
    </message>
    <message id="calendar.legend.short_fertile">
        <source>Fertile</source>
        <translation>Fertile</translation>
    </message>
    <message id="calendar.legend.short_note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="calendar.legend.short_period">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="calendar.legend.short_predicted">
        <source>Predicted</source>
        <translation>Predicted</translation>
    </message>
    <message id="calendar.no_checkin">
        <source>No check-in for this day.</source>
        <translation>No check-in for this day.</translation>
    </message>
    <message id="calendar.period_logged">
        <source>Period logged</source>
        <translation>Period logged</translation>
    </message>
    <message id="calendar.stats.cycle_length">
        <source>Cycle length</source>
        <translation>Cycle length</translation>
    </message>
    <message id="calendar.stats.days_value" numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message id="calendar.stats.next_approx">
        <source>around %1</source>
        <translation>around %1</translation>
    </message>
    <message id="calendar.stats.next_period">
        <source>Next period</source>
        <translation>Next period</translation>
    </message>
    <message id="calendar.stats.none">
        <source>Not enough data yet</source>
        <translation>Not enough data yet</translation>
    </message>
    <message id="calendar.stats.period_length">
        <source>Period length</source>
        <translation>Period length</translation>
    </message>
    <message id="calendar.today_btn">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="category.Discharge">
        <source>Discharge</source>
        <translation>Discharge</translation>
    </message>
    <message id="category.Intimacy">
        <source>Intimacy</source>
        <translation>Intimacy</translation>
    </message>
    <message id="category.Mood">
        <source>Mood</source>
        <translation>Mood</translation>
    </message>
    <message id="category.Physical">
        <source>Physical</source>
        <translation>Physical</translation>
    </message>
    <message id="category.Pill">
        <source>Pill</source>
        <translation>Pill</translation>
    </message>
    <message id="clinic.appt.a11y.segment">
        <source>Show appointments</source>
        <translation>Show appointments</translation>
    </message>
    <message id="clinic.appt.action.cancel">
        <source>Cancel appointment</source>
        <translation>Cancel appointment</translation>
    </message>
    <message id="clinic.appt.action.complete">
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message id="clinic.appt.action.confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="clinic.appt.action.reschedule">
        <source>Move to next day</source>
        <translation>Move to next day</translation>
    </message>
    <message id="clinic.appt.book_new">
        <source>Book a new visit</source>
        <translation>Book a new visit</translation>
    </message>
    <message id="clinic.appt.empty">
        <source>No appointments here yet.</source>
        <translation>No appointments here yet.</translation>
    </message>
    <message id="clinic.appt.nav_title">
        <source>Appointments</source>
        <translation>Appointments</translation>
    </message>
    <message id="clinic.appt.segment_past">
        <source>Past</source>
        <translation>Past</translation>
    </message>
    <message id="clinic.appt.segment_upcoming">
        <source>Upcoming</source>
        <translation>Upcoming</translation>
    </message>
    <message id="clinic.appt.staff_subtitle">
        <source>Confirm, move or complete customers' appointments.</source>
        <translation>Confirm, move or complete customers' appointments.</translation>
    </message>
    <message id="clinic.appt.staff_title">
        <source>Clinic appointments</source>
        <translation>Clinic appointments</translation>
    </message>
    <message id="clinic.appt.status.cancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="clinic.appt.status.completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="clinic.appt.status.confirmed">
        <source>Confirmed</source>
        <translation>Confirmed</translation>
    </message>
    <message id="clinic.appt.status.pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="clinic.appt.status.rescheduled">
        <source>Rescheduled</source>
        <translation>Rescheduled</translation>
    </message>
    <message id="clinic.appt.subtitle">
        <source>Follow your upcoming and past visits, and cancel when you need to.</source>
        <translation>Follow your upcoming and past visits, and cancel when you need to.</translation>
    </message>
    <message id="clinic.appt.title">
        <source>Your appointments</source>
        <translation>Your appointments</translation>
    </message>
    <message id="clinic.auth.error_generic">
        <source>Signing in isn't possible right now. Please try again later.</source>
        <translation>Signing in isn't possible right now. Please try again later.</translation>
    </message>
    <message id="clinic.auth.error_otp">
        <source>That code isn't right. Please try again.</source>
        <translation>That code isn't right. Please try again.</translation>
    </message>
    <message id="clinic.auth.error_phone">
        <source>That phone number doesn't look right. Enter 10 or 11 digits starting with 0.</source>
        <translation>That phone number doesn't look right. Enter 10 or 11 digits starting with 0.</translation>
    </message>
    <message id="clinic.auth.fill_demo_otp">
        <source>Fill in demo code</source>
        <translation>Fill in demo code</translation>
    </message>
    <message id="clinic.auth.mock_badge">
        <source>Demo build</source>
        <translation>Demo build</translation>
    </message>
    <message id="clinic.auth.mock_otp_body">
        <source>This build runs on sample data kept on the device and sends no text messages. Use the code %1.</source>
        <translation>This build runs on sample data kept on the device and sends no text messages. Use the code %1.</translation>
    </message>
    <message id="clinic.auth.mock_otp_title">
        <source>Demo code</source>
        <translation>Demo code</translation>
    </message>
    <message id="clinic.auth.name_label">
        <source>Display name (optional)</source>
        <translation>Display name (optional)</translation>
    </message>
    <message id="clinic.auth.name_placeholder">
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message id="clinic.auth.nav_title">
        <source>Clinic sign-in</source>
        <translation>Clinic sign-in</translation>
    </message>
    <message id="clinic.auth.otp_label">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="clinic.auth.phone_label">
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message id="clinic.auth.phone_placeholder">
        <source>For example 0909123456</source>
        <translation>For example 0909123456</translation>
    </message>
    <message id="clinic.auth.privacy_footer">
        <source>Your phone number is used only to sign you in and to contact you about your visits.</source>
        <translation>Your phone number is used only to sign you in and to contact you about your visits.</translation>
    </message>
    <message id="clinic.auth.request_otp">
        <source>Get a code</source>
        <translation>Get a code</translation>
    </message>
    <message id="clinic.auth.sign_out">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="clinic.auth.subtitle">
        <source>Enter your phone number to get a one-time code. A display name is optional.</source>
        <translation>Enter your phone number to get a one-time code. A display name is optional.</translation>
    </message>
    <message id="clinic.auth.title">
        <source>Sign in with your phone</source>
        <translation>Sign in with your phone</translation>
    </message>
    <message id="clinic.auth.verify_button">
        <source>Verify and sign in</source>
        <translation>Verify and sign in</translation>
    </message>
    <message id="clinic.booking.confirmed_banner">
        <source>Your booking request is in</source>
        <translation>Your booking request is in</translation>
    </message>
    <message id="clinic.booking.date_label">
        <source>Visit day</source>
        <translation>Visit day</translation>
    </message>
    <message id="clinic.booking.nav_title">
        <source>Book a visit</source>
        <translation>Book a visit</translation>
    </message>
    <message id="clinic.booking.notes_placeholder">
        <source>Notes for the clinic (optional)</source>
        <translation>Notes for the clinic (optional)</translation>
    </message>
    <message id="clinic.booking.step_package">
        <source>1. Service package</source>
        <translation>1. Service package</translation>
    </message>
    <message id="clinic.booking.step_slot">
        <source>2. Day and time</source>
        <translation>2. Day and time</translation>
    </message>
    <message id="clinic.booking.submit">
        <source>Book this time</source>
        <translation>Book this time</translation>
    </message>
    <message id="clinic.booking.subtitle">
        <source>Pick a service package, a day and a free time. The clinic will confirm the visit with you.</source>
        <translation>Pick a service package, a day and a free time. The clinic will confirm the visit with you.</translation>
    </message>
    <message id="clinic.booking.title">
        <source>Choose a package and a time</source>
        <translation>Choose a package and a time</translation>
    </message>
    <message id="clinic.care.add_note_button">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="clinic.care.add_note_placeholder">
        <source>Add a note…</source>
        <translation>Add a note…</translation>
    </message>
    <message id="clinic.care.followup_title">
        <source>Follow-up notes</source>
        <translation>Follow-up notes</translation>
    </message>
    <message id="clinic.care.hub_subtitle" numerus="yes">
        <source>%1 care plans</source>
        <translation>
            <numerusform>%1 care plan</numerusform>
            <numerusform>%1 care plans</numerusform>
        </translation>
    </message>
    <message id="clinic.care.nav_title">
        <source>Pre- and post-care</source>
        <translation>Pre- and post-care</translation>
    </message>
    <message id="clinic.care.phase.post_treatment">
        <source>After treatment</source>
        <translation>After treatment</translation>
    </message>
    <message id="clinic.care.phase.pre_treatment">
        <source>Before treatment</source>
        <translation>Before treatment</translation>
    </message>
    <message id="clinic.care.subtitle">
        <source>Checklists and follow-up notes for each plan.</source>
        <translation>Checklists and follow-up notes for each plan.</translation>
    </message>
    <message id="clinic.care.title">
        <source>Care before and after treatment</source>
        <translation>Care before and after treatment</translation>
    </message>
    <message id="clinic.chat.a11y.message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="clinic.chat.a11y_message">
        <source>%1: %2, at %3</source>
        <translation>%1: %2, at %3</translation>
    </message>
    <message id="clinic.chat.emergency_body">
        <source>If you have severe pain, heavy bleeding or trouble breathing, call 115 or go to the nearest emergency room now. Messages here are not answered right away.</source>
        <translation>If you have severe pain, heavy bleeding or trouble breathing, call 115 or go to the nearest emergency room now. Messages here are not answered right away.</translation>
    </message>
    <message id="clinic.chat.emergency_title">
        <source>In an emergency</source>
        <translation>In an emergency</translation>
    </message>
    <message id="clinic.chat.empty">
        <source>No messages yet. Send the clinic your first question.</source>
        <translation>No messages yet. Send the clinic your first question.</translation>
    </message>
    <message id="clinic.chat.inbox_title">
        <source>Customer messages</source>
        <translation>Customer messages</translation>
    </message>
    <message id="clinic.chat.mark_urgent">
        <source>Mark as needing a quick reply</source>
        <translation>Mark as needing a quick reply</translation>
    </message>
    <message id="clinic.chat.nav_title">
        <source>Chat with the clinic</source>
        <translation>Chat with the clinic</translation>
    </message>
    <message id="clinic.chat.placeholder">
        <source>Write a message…</source>
        <translation>Write a message…</translation>
    </message>
    <message id="clinic.chat.send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="clinic.chat.show_whole_message">
        <source>Show the whole message</source>
        <translation>Show the whole message</translation>
    </message>
    <message id="clinic.chat.urgent_tag">
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message id="clinic.chat.whole_message_title">
        <source>Message from %1</source>
        <translation>Message from %1</translation>
    </message>
    <message id="clinic.crm.birthday_prefix">
        <source>Birthday %1</source>
        <translation>Birthday %1</translation>
    </message>
    <message id="clinic.crm.edit_title">
        <source>Update customer</source>
        <translation>Update customer</translation>
    </message>
    <message id="clinic.crm.hub_subtitle" numerus="yes">
        <source>%1 customers</source>
        <translation>
            <numerusform>%1 customer</numerusform>
            <numerusform>%1 customers</numerusform>
        </translation>
    </message>
    <message id="clinic.crm.nav_title">
        <source>Customer pipeline</source>
        <translation>Customer pipeline</translation>
    </message>
    <message id="clinic.crm.notes_label">
        <source>Staff notes</source>
        <translation>Staff notes</translation>
    </message>
    <message id="clinic.crm.notes_placeholder">
        <source>Notes for the next contact</source>
        <translation>Notes for the next contact</translation>
    </message>
    <message id="clinic.crm.save_failed">
        <source>The change could not be saved. Please try again.</source>
        <translation>The change could not be saved. Please try again.</translation>
    </message>
    <message id="clinic.crm.status.checked_in">
        <source>Checked in</source>
        <translation>Checked in</translation>
    </message>
    <message id="clinic.crm.status.follow_up">
        <source>Follow-up</source>
        <translation>Follow-up</translation>
    </message>
    <message id="clinic.crm.status.in_service">
        <source>In service</source>
        <translation>In service</translation>
    </message>
    <message id="clinic.crm.status.inactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="clinic.crm.status.new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="clinic.crm.status.pre_registered">
        <source>Pre-registered</source>
        <translation>Pre-registered</translation>
    </message>
    <message id="clinic.crm.status_label">
        <source>Stage</source>
        <translation>Stage</translation>
    </message>
    <message id="clinic.crm.subtitle">
        <source>Follow each customer through the stages of care, with staff notes.</source>
        <translation>Follow each customer through the stages of care, with staff notes.</translation>
    </message>
    <message id="clinic.crm.title">
        <source>Customer pipeline</source>
        <translation>Customer pipeline</translation>
    </message>
    <message id="clinic.crm.update_button">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="clinic.daily.comfort_label">
        <source>Comfort</source>
        <translation>Comfort</translation>
    </message>
    <message id="clinic.daily.empty">
        <source>No check-ins yet.</source>
        <translation>No check-ins yet.</translation>
    </message>
    <message id="clinic.daily.energy_label">
        <source>Energy</source>
        <translation>Energy</translation>
    </message>
    <message id="clinic.daily.error_save">
        <source>Not saved. Sign in and try again; your note is still here.</source>
        <translation>Not saved. Sign in and try again; your note is still here.</translation>
    </message>
    <message id="clinic.daily.hub_subtitle" numerus="yes">
        <source>%1 check-ins</source>
        <translation>
            <numerusform>%1 check-in</numerusform>
            <numerusform>%1 check-ins</numerusform>
        </translation>
    </message>
    <message id="clinic.daily.levels_summary">
        <source>Energy %1/5 · Comfort %2/5</source>
        <translation>Energy %1/5 · Comfort %2/5</translation>
    </message>
    <message id="clinic.daily.nav_title">
        <source>Daily status</source>
        <translation>Daily status</translation>
    </message>
    <message id="clinic.daily.note_placeholder">
        <source>Symptoms or anything you noticed today</source>
        <translation>Symptoms or anything you noticed today</translation>
    </message>
    <message id="clinic.daily.optin_badge">
        <source>Shared by choice</source>
        <translation>Shared by choice</translation>
    </message>
    <message id="clinic.daily.private_badge">
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message id="clinic.daily.recent_title">
        <source>Recent check-ins</source>
        <translation>Recent check-ins</translation>
    </message>
    <message id="clinic.daily.saved_banner">
        <source>Today's check-in is saved.</source>
        <translation>Today's check-in is saved.</translation>
    </message>
    <message id="clinic.daily.share_toggle_desc">
        <source>Clinic staff will see this check-in in their follow-up list.</source>
        <translation>Clinic staff will see this check-in in their follow-up list.</translation>
    </message>
    <message id="clinic.daily.share_toggle_title">
        <source>Share with the clinic</source>
        <translation>Share with the clinic</translation>
    </message>
    <message id="clinic.daily.shared_badge">
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message id="clinic.daily.staff_feed_title">
        <source>Shared check-ins</source>
        <translation>Shared check-ins</translation>
    </message>
    <message id="clinic.daily.staff_subtitle">
        <source>Daily check-ins that customers chose to share with the clinic.</source>
        <translation>Daily check-ins that customers chose to share with the clinic.</translation>
    </message>
    <message id="clinic.daily.staff_title">
        <source>Check-ins shared by customers</source>
        <translation>Check-ins shared by customers</translation>
    </message>
    <message id="clinic.daily.submit">
        <source>Save check-in</source>
        <translation>Save check-in</translation>
    </message>
    <message id="clinic.daily.subtitle">
        <source>Note your energy and comfort; share with the clinic only when you want to.</source>
        <translation>Note your energy and comfort; share with the clinic only when you want to.</translation>
    </message>
    <message id="clinic.daily.title">
        <source>How are you today?</source>
        <translation>How are you today?</translation>
    </message>
    <message id="clinic.debug.active">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="clinic.debug.badge">
        <source>Test mode</source>
        <translation>Test mode</translation>
    </message>
    <message id="clinic.debug.nav_title">
        <source>Switch role</source>
        <translation>Switch role</translation>
    </message>
    <message id="clinic.debug.subtitle">
        <source>Pick a role to try the customer screens or the staff area on sample data.</source>
        <translation>Pick a role to try the customer screens or the staff area on sample data.</translation>
    </message>
    <message id="clinic.debug.switch_button">
        <source>Switch role</source>
        <translation>Switch role</translation>
    </message>
    <message id="clinic.debug.title">
        <source>See the app in each role</source>
        <translation>See the app in each role</translation>
    </message>
    <message id="clinic.debug.transport_local">
        <source>Data stays on this device and is not sent to a server.</source>
        <translation>Data stays on this device and is not sent to a server.</translation>
    </message>
    <message id="clinic.entry.appointments">
        <source>Appointments</source>
        <translation>Appointments</translation>
    </message>
    <message id="clinic.entry.booking">
        <source>Book a visit</source>
        <translation>Book a visit</translation>
    </message>
    <message id="clinic.entry.care">
        <source>Pre- and post-care</source>
        <translation>Pre- and post-care</translation>
    </message>
    <message id="clinic.entry.chat">
        <source>Chat with the clinic</source>
        <translation>Chat with the clinic</translation>
    </message>
    <message id="clinic.entry.daily_status">
        <source>Daily status</source>
        <translation>Daily status</translation>
    </message>
    <message id="clinic.entry.exam_calendar">
        <source>Exam calendar</source>
        <translation>Exam calendar</translation>
    </message>
    <message id="clinic.entry.history">
        <source>Visit history</source>
        <translation>Visit history</translation>
    </message>
    <message id="clinic.entry.orders">
        <source>Orders</source>
        <translation>Orders</translation>
    </message>
    <message id="clinic.entry.prereg">
        <source>Pre-register</source>
        <translation>Pre-register</translation>
    </message>
    <message id="clinic.error.storage_failed">
        <source>The change couldn't be saved to the clinic data on this device, so it wasn't made. Please try again.</source>
        <translation>The change couldn't be saved to the clinic data on this device, so it wasn't made. Please try again.</translation>
    </message>
    <message id="clinic.examcal.a11y.has_exams">
        <source>exams booked</source>
        <translation>exams booked</translation>
    </message>
    <message id="clinic.examcal.badge">
        <source>Clinic schedule</source>
        <translation>Clinic schedule</translation>
    </message>
    <message id="clinic.examcal.nav_title">
        <source>Exam calendar</source>
        <translation>Exam calendar</translation>
    </message>
    <message id="clinic.examcal.no_exams">
        <source>No exams on this day.</source>
        <translation>No exams on this day.</translation>
    </message>
    <message id="clinic.examcal.scheduled_title">
        <source>Exams on %1</source>
        <translation>Exams on %1</translation>
    </message>
    <message id="clinic.examcal.slot_booked">
        <source>Booked</source>
        <translation>Booked</translation>
    </message>
    <message id="clinic.examcal.slot_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="clinic.examcal.slots_title">
        <source>Times of the day</source>
        <translation>Times of the day</translation>
    </message>
    <message id="clinic.examcal.subtitle">
        <source>Pick a day to see the booked exams and the free times.</source>
        <translation>Pick a day to see the booked exams and the free times.</translation>
    </message>
    <message id="clinic.examcal.title">
        <source>The next ten days of exams</source>
        <translation>The next ten days of exams</translation>
    </message>
    <message id="clinic.history.empty">
        <source>No visits have been recorded yet.</source>
        <translation>No visits have been recorded yet.</translation>
    </message>
    <message id="clinic.history.hub_subtitle" numerus="yes">
        <source>%1 visits</source>
        <translation>
            <numerusform>%1 visit</numerusform>
            <numerusform>%1 visits</numerusform>
        </translation>
    </message>
    <message id="clinic.history.nav_title">
        <source>Visit history</source>
        <translation>Visit history</translation>
    </message>
    <message id="clinic.history.privacy_banner">
        <source>Health details are shown only to you and the clinic's staff.</source>
        <translation>Health details are shown only to you and the clinic's staff.</translation>
    </message>
    <message id="clinic.history.subtitle">
        <source>A summary of each visit and the clinician's follow-up advice.</source>
        <translation>A summary of each visit and the clinician's follow-up advice.</translation>
    </message>
    <message id="clinic.history.title">
        <source>Your past visits</source>
        <translation>Your past visits</translation>
    </message>
    <message id="clinic.order.add_session">
        <source>Add a session</source>
        <translation>Add a session</translation>
    </message>
    <message id="clinic.order.empty">
        <source>No package orders yet.</source>
        <translation>No package orders yet.</translation>
    </message>
    <message id="clinic.order.hub_subtitle" numerus="yes">
        <source>%1 orders</source>
        <translation>
            <numerusform>%1 order</numerusform>
            <numerusform>%1 orders</numerusform>
        </translation>
    </message>
    <message id="clinic.order.mark_completed">
        <source>Mark completed</source>
        <translation>Mark completed</translation>
    </message>
    <message id="clinic.order.nav_title">
        <source>Package orders</source>
        <translation>Package orders</translation>
    </message>
    <message id="clinic.order.sessions_progress">
        <source>%1 of %2 sessions done</source>
        <translation>%1 of %2 sessions done</translation>
    </message>
    <message id="clinic.order.staff_subtitle">
        <source>Track session progress and update customers' orders.</source>
        <translation>Track session progress and update customers' orders.</translation>
    </message>
    <message id="clinic.order.staff_title">
        <source>Package orders</source>
        <translation>Package orders</translation>
    </message>
    <message id="clinic.order.status.cancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="clinic.order.status.completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="clinic.order.status.confirmed_paid">
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message id="clinic.order.status.in_progress">
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message id="clinic.order.status.pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="clinic.order.subtitle">
        <source>How far each package you signed up for has come.</source>
        <translation>How far each package you signed up for has come.</translation>
    </message>
    <message id="clinic.order.title">
        <source>Your packages</source>
        <translation>Your packages</translation>
    </message>
    <message id="clinic.pieces.nav_title">
        <source>Clinic pieces</source>
        <translation>Clinic pieces</translation>
    </message>
    <message id="clinic.pieces.pills">
        <source>Status labels</source>
        <translation>Status labels</translation>
    </message>
    <message id="clinic.pieces.subtitle">
        <source>The header, status labels and fields every clinic screen shares.</source>
        <translation>The header, status labels and fields every clinic screen shares.</translation>
    </message>
    <message id="clinic.pieces.title">
        <source>Clinic screen frame</source>
        <translation>Clinic screen frame</translation>
    </message>
    <message id="clinic.prereg.empty">
        <source>No registrations yet.</source>
        <translation>No registrations yet.</translation>
    </message>
    <message id="clinic.prereg.error_validation">
        <source>Not sent. Sign in, fill in your name and try again.</source>
        <translation>Not sent. Sign in, fill in your name and try again.</translation>
    </message>
    <message id="clinic.prereg.hub_subtitle" numerus="yes">
        <source>%1 registrations</source>
        <translation>
            <numerusform>%1 registration</numerusform>
            <numerusform>%1 registrations</numerusform>
        </translation>
    </message>
    <message id="clinic.prereg.list_title">
        <source>Registrations</source>
        <translation>Registrations</translation>
    </message>
    <message id="clinic.prereg.name_label">
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message id="clinic.prereg.nav_title">
        <source>Pre-registration</source>
        <translation>Pre-registration</translation>
    </message>
    <message id="clinic.prereg.notes_label">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="clinic.prereg.notes_placeholder">
        <source>Anything you'd like the clinic to know</source>
        <translation>Anything you'd like the clinic to know</translation>
    </message>
    <message id="clinic.prereg.package_label">
        <source>Package you're interested in</source>
        <translation>Package you're interested in</translation>
    </message>
    <message id="clinic.prereg.status.converted_to_booking">
        <source>Converted to a booking</source>
        <translation>Converted to a booking</translation>
    </message>
    <message id="clinic.prereg.status.reviewed">
        <source>Reviewed</source>
        <translation>Reviewed</translation>
    </message>
    <message id="clinic.prereg.status.submitted">
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message id="clinic.prereg.submit">
        <source>Send registration</source>
        <translation>Send registration</translation>
    </message>
    <message id="clinic.prereg.subtitle">
        <source>Leave your details and the clinic will contact you to find a time that suits you.</source>
        <translation>Leave your details and the clinic will contact you to find a time that suits you.</translation>
    </message>
    <message id="clinic.prereg.success">
        <source>Registration sent. The clinic will be in touch soon.</source>
        <translation>Registration sent. The clinic will be in touch soon.</translation>
    </message>
    <message id="clinic.prereg.timeframe_label">
        <source>Preferred time</source>
        <translation>Preferred time</translation>
    </message>
    <message id="clinic.prereg.timeframe_placeholder">
        <source>For example, next Saturday morning</source>
        <translation>For example, next Saturday morning</translation>
    </message>
    <message id="clinic.prereg.title">
        <source>Register ahead</source>
        <translation>Register ahead</translation>
    </message>
    <message id="clinic.reminder.add_button">
        <source>Add reminder</source>
        <translation>Add reminder</translation>
    </message>
    <message id="clinic.reminder.add_title">
        <source>New reminder</source>
        <translation>New reminder</translation>
    </message>
    <message id="clinic.reminder.detail_placeholder">
        <source>Details (optional)</source>
        <translation>Details (optional)</translation>
    </message>
    <message id="clinic.reminder.due_label">
        <source>Due</source>
        <translation>Due</translation>
    </message>
    <message id="clinic.reminder.hub_subtitle" numerus="yes">
        <source>%1 open reminders</source>
        <translation>
            <numerusform>%1 open reminder</numerusform>
            <numerusform>%1 open reminders</numerusform>
        </translation>
    </message>
    <message id="clinic.reminder.kind.birthday">
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message id="clinic.reminder.kind.holiday">
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message id="clinic.reminder.kind.post_appointment">
        <source>After an appointment</source>
        <translation>After an appointment</translation>
    </message>
    <message id="clinic.reminder.kind_label">
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message id="clinic.reminder.nav_title">
        <source>Clinic reminders</source>
        <translation>Clinic reminders</translation>
    </message>
    <message id="clinic.reminder.notif_denied">
        <source>Couldn't schedule the notification. Please allow notifications in Settings.</source>
        <translation>Couldn't schedule the notification. Please allow notifications in Settings.</translation>
    </message>
    <message id="clinic.reminder.notif_scheduled">
        <source>Reminder notification scheduled.</source>
        <translation>Reminder notification scheduled.</translation>
    </message>
    <message id="clinic.reminder.schedule_local">
        <source>Remind me on this device</source>
        <translation>Remind me on this device</translation>
    </message>
    <message id="clinic.reminder.subtitle">
        <source>Follow-ups after appointments, birthdays and holidays.</source>
        <translation>Follow-ups after appointments, birthdays and holidays.</translation>
    </message>
    <message id="clinic.reminder.title">
        <source>Clinic reminders</source>
        <translation>Clinic reminders</translation>
    </message>
    <message id="clinic.reminder.title_placeholder">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="clinic.role.customer.desc">
        <source>Books visits, chats and follows their own care.</source>
        <translation>Books visits, chats and follows their own care.</translation>
    </message>
    <message id="clinic.role.customer.title">
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message id="clinic.role.guest.desc">
        <source>Not signed in; sees general information only.</source>
        <translation>Not signed in; sees general information only.</translation>
    </message>
    <message id="clinic.role.guest.title">
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message id="clinic.role.manager.desc">
        <source>Sees all of the clinic's activity.</source>
        <translation>Sees all of the clinic's activity.</translation>
    </message>
    <message id="clinic.role.manager.title">
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message id="clinic.role.staff_clinical.desc">
        <source>Follows pre- and post-treatment care.</source>
        <translation>Follows pre- and post-treatment care.</translation>
    </message>
    <message id="clinic.role.staff_clinical.title">
        <source>Clinical staff</source>
        <translation>Clinical staff</translation>
    </message>
    <message id="clinic.role.staff_reception.desc">
        <source>Manages appointments, customers and the support inbox.</source>
        <translation>Manages appointments, customers and the support inbox.</translation>
    </message>
    <message id="clinic.role.staff_reception.title">
        <source>Reception</source>
        <translation>Reception</translation>
    </message>
    <message id="clinic.store.loading">
        <source>Loading clinic data…</source>
        <translation>Loading clinic data…</translation>
    </message>
    <message id="clinic.store.notice_newer">
        <source>The clinic data on this device was saved by a newer version of the app, so sample data is shown in its place. The old file was kept at %1.</source>
        <translation>The clinic data on this device was saved by a newer version of the app, so sample data is shown in its place. The old file was kept at %1.</translation>
    </message>
    <message id="clinic.store.notice_not_kept">
        <source>The clinic data on this device couldn't be read or moved aside, so the file was left as it is. Sample data is shown, and changes made now are kept only until the app closes.</source>
        <translation>The clinic data on this device couldn't be read or moved aside, so the file was left as it is. Sample data is shown, and changes made now are kept only until the app closes.</translation>
    </message>
    <message id="clinic.store.notice_unreadable">
        <source>The clinic data on this device couldn't be read, so sample data is shown in its place. The old file was kept at %1.</source>
        <translation>The clinic data on this device couldn't be read, so sample data is shown in its place. The old file was kept at %1.</translation>
    </message>
    <message id="clinic.today.account_action">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="clinic.today.signin_cta">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="clinic.today.signin_subtitle">
        <source>Use your phone number to book, chat and follow your care</source>
        <translation>Use your phone number to book, chat and follow your care</translation>
    </message>
    <message id="clinic.today.signin_title">
        <source>Sign in to the clinic</source>
        <translation>Sign in to the clinic</translation>
    </message>
    <message id="clinic.whole_note_title">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="common.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="common.next_month">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.previous_month">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="common.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="common.show_whole_note">
        <source>Show the whole note</source>
        <translation>Show the whole note</translation>
    </message>
    <message id="diagnostics.collector_note">
        <source>A report holds only event codes and the app and system versions; your journal never leaves the device.</source>
        <translation>A report holds only event codes and the app and system versions; your journal never leaves the device.</translation>
    </message>
    <message id="diagnostics.collector_url">
        <source>Collector address (https://…)</source>
        <translation>Collector address (https://…)</translation>
    </message>
    <message id="diagnostics.interrupted_note">
        <source>“previousSessionInterrupted” means the app was closed unexpectedly while it was open last time.</source>
        <translation>“previousSessionInterrupted” means the app was closed unexpectedly while it was open last time.</translation>
    </message>
    <message id="diagnostics.preview_format">
        <source>Version: %1
System: %2
Event codes: %3</source>
        <translation>Version: %1
System: %2
Event codes: %3</translation>
    </message>
    <message id="diagnostics.result.idle">
        <source>No diagnostics report sent yet.</source>
        <translation>No diagnostics report sent yet.</translation>
    </message>
    <message id="diagnostics.result.invalid_scheme">
        <source>This address can't be used. Enter an https address without a user name, query or fragment.</source>
        <translation>This address can't be used. Enter an https address without a user name, query or fragment.</translation>
    </message>
    <message id="diagnostics.result.invalid_url">
        <source>Couldn't build an upload address from what you entered.</source>
        <translation>Couldn't build an upload address from what you entered.</translation>
    </message>
    <message id="diagnostics.result.rejected">
        <source>The server refused the report. Check the address and try again.</source>
        <translation>The server refused the report. Check the address and try again.</translation>
    </message>
    <message id="diagnostics.result.sent">
        <source>Diagnostics report sent. Thank you!</source>
        <translation>Diagnostics report sent. Thank you!</translation>
    </message>
    <message id="diagnostics.result.unavailable">
        <source>Couldn't reach the server. Check your connection and try again.</source>
        <translation>Couldn't reach the server. Check your connection and try again.</translation>
    </message>
    <message id="diagnostics.section.collector">
        <source>Collector</source>
        <translation>Collector</translation>
    </message>
    <message id="diagnostics.section.preview">
        <source>What will be sent</source>
        <translation>What will be sent</translation>
    </message>
    <message id="diagnostics.send">
        <source>Send diagnostics report</source>
        <translation>Send diagnostics report</translation>
    </message>
    <message id="diagnostics.sending">
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message id="diagnostics.title">
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message id="error.configure_pin">
        <source>The PIN couldn't be set. A PIN must be exactly 6 digits.</source>
        <translation>The PIN couldn't be set. A PIN must be exactly 6 digits.</translation>
    </message>
    <message id="error.configure_pin_keyring">
        <source>The PIN couldn't be set: the desktop keyring reported an error, so the new PIN wasn't saved. Check the keyring, then try again.</source>
        <translation>The PIN couldn't be set: the desktop keyring reported an error, so the new PIN wasn't saved. Check the keyring, then try again.</translation>
    </message>
    <message id="error.configure_pin_unanswered">
        <source>The desktop keyring didn't answer, so it isn't known whether the new PIN was saved: it may already be in force. Vessora will check again once the keyring answers.</source>
        <translation>The desktop keyring didn't answer, so it isn't known whether the new PIN was saved: it may already be in force. Vessora will check again once the keyring answers.</translation>
    </message>
    <message id="error.data_folder_moved">
        <source>Vessora's data folder was moved or renamed while Vessora was open, so this change wasn't saved. Put the folder back where it was and try again, or quit and start Vessora again.</source>
        <translation>Vessora's data folder was moved or renamed while Vessora was open, so this change wasn't saved. Put the folder back where it was and try again, or quit and start Vessora again.</translation>
    </message>
    <message id="error.keyring_unavailable">
        <source>Your journal's key is kept in the desktop keyring, and the keyring did not answer: it may be locked, or the request was refused or cancelled. Unlock it or allow access, then choose Try again. Nothing was changed.</source>
        <translation>Your journal's key is kept in the desktop keyring, and the keyring did not answer: it may be locked, or the request was refused or cancelled. Unlock it or allow access, then choose Try again. Nothing was changed.</translation>
    </message>
    <message id="error.onboarding_earlier_pin_not_removed">
        <source>The desktop keyring hasn't confirmed that the PIN of your earlier journal was removed, so you can't continue without a PIN yet. Try again once the keyring answers.</source>
        <translation>The desktop keyring hasn't confirmed that the PIN of your earlier journal was removed, so you can't continue without a PIN yet. Try again once the keyring answers.</translation>
    </message>
    <message id="error.onboarding_pin">
        <source>Your PIN couldn't be saved because the desktop keyring reported an error or didn't answer. Try again or continue without a PIN.</source>
        <translation>Your PIN couldn't be saved because the desktop keyring reported an error or didn't answer. Try again or continue without a PIN.</translation>
    </message>
    <message id="error.onboarding_pin_not_removed">
        <source>The desktop keyring hasn't confirmed that the PIN just set was removed, so you can't continue without a PIN yet. Try again once the keyring answers.</source>
        <translation>The desktop keyring hasn't confirmed that the PIN just set was removed, so you can't continue without a PIN yet. Try again once the keyring answers.</translation>
    </message>
    <message id="error.onboarding_pin_unanswered">
        <source>The desktop keyring didn't answer, so it isn't known whether the PIN was saved: it may already be in force. Try again, or continue without a PIN (the PIN is then removed).</source>
        <translation>The desktop keyring didn't answer, so it isn't known whether the PIN was saved: it may already be in force. Try again, or continue without a PIN (the PIN is then removed).</translation>
    </message>
    <message id="error.pin_late_not_saved">
        <source>The desktop keyring has answered: the new PIN wasn't saved.</source>
        <translation>The desktop keyring has answered: the new PIN wasn't saved.</translation>
    </message>
    <message id="error.pin_late_saved">
        <source>The desktop keyring has answered: the new PIN was saved and is in force.</source>
        <translation>The desktop keyring has answered: the new PIN was saved and is in force.</translation>
    </message>
    <message id="error.pin_mismatch">
        <source>Incorrect PIN.</source>
        <translation>Incorrect PIN.</translation>
    </message>
    <message id="error.pin_rate_limit">
        <source>Too many wrong attempts. Please wait a minute and try again.</source>
        <translation>Too many wrong attempts. Please wait a minute and try again.</translation>
    </message>
    <message id="error.pin_unavailable">
        <source>Your PIN can't be checked right now. Please try again.</source>
        <translation>Your PIN can't be checked right now. Please try again.</translation>
    </message>
    <message id="error.preference_save">
        <source>This setting couldn't be saved, so your previous choice stays. Please try again.</source>
        <translation>This setting couldn't be saved, so your previous choice stays. Please try again.</translation>
    </message>
    <message id="error.quiz_record_save">
        <source>Your quiz answers couldn't be saved on this device, so your previously saved result stays as it was. Please try again.</source>
        <translation>Your quiz answers couldn't be saved on this device, so your previously saved result stays as it was. Please try again.</translation>
    </message>
    <message id="error.vault_open">
        <source>Your encrypted journal couldn't be opened on this device. Your data has been left as it was.</source>
        <translation>Your encrypted journal couldn't be opened on this device. Your data has been left as it was.</translation>
    </message>
    <message id="error.vault_save">
        <source>Your change couldn't be saved to the journal. Please try again.</source>
        <translation>Your change couldn't be saved to the journal. Please try again.</translation>
    </message>
    <message id="error.vault_too_large">
        <source>This change would make the journal too large to open again, so it wasn’t saved. Your journal is as it was; shorten a long note and try again.</source>
        <translation>This change would make the journal too large to open again, so it wasn’t saved. Your journal is as it was; shorten a long note and try again.</translation>
    </message>
    <message id="flow.Heavy">
        <source>Heavy</source>
        <translation>Heavy</translation>
    </message>
    <message id="flow.Light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="flow.Medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="flow.Spotting">
        <source>Spotting</source>
        <translation>Spotting</translation>
    </message>
    <message id="focus.Just exploring">
        <source>Just exploring</source>
        <translation>Just exploring</translation>
    </message>
    <message id="focus.Monitor irregular cycles">
        <source>Monitor irregular cycles</source>
        <translation>Monitor irregular cycles</translation>
    </message>
    <message id="focus.Track cycles">
        <source>Track cycles</source>
        <translation>Track cycles</translation>
    </message>
    <message id="gallery.badge">
        <source>Design system</source>
        <translation>Design system</translation>
    </message>
    <message id="gallery.nav_title">
        <source>Component gallery</source>
        <translation>Component gallery</translation>
    </message>
    <message id="gallery.section.calendar">
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message id="gallery.section.chips">
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message id="gallery.section.editorial">
        <source>Editorial cards</source>
        <translation>Editorial cards</translation>
    </message>
    <message id="gallery.section.pills">
        <source>Pills and tags</source>
        <translation>Pills and tags</translation>
    </message>
    <message id="gallery.section.ring">
        <source>Cycle ring</source>
        <translation>Cycle ring</translation>
    </message>
    <message id="gallery.section.round_buttons">
        <source>Round buttons</source>
        <translation>Round buttons</translation>
    </message>
    <message id="gallery.section.tabbar">
        <source>Tab bar</source>
        <translation>Tab bar</translation>
    </message>
    <message id="gallery.subtitle">
        <source>Every shared component with sample data. Click the samples to try their selected states.</source>
        <translation>Every shared component with sample data. Click the samples to try their selected states.</translation>
    </message>
    <message id="gallery.title">
        <source>The LUMÁE design language</source>
        <translation>The LUMÁE design language</translation>
    </message>
    <message id="history.bleed_days">
        <source>Bleeding days: %1</source>
        <translation>Bleeding days: %1</translation>
    </message>
    <message id="history.chart.days">
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message id="history.chart.reference">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="history.chart.started">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="history.current_cycle">
        <source>Current cycle</source>
        <translation>Current cycle</translation>
    </message>
    <message id="history.cycle_days" numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message id="history.empty_desc">
        <source>Log your period days to see your cycles here.</source>
        <translation>Log your period days to see your cycles here.</translation>
    </message>
    <message id="history.empty_title">
        <source>No cycles yet</source>
        <translation>No cycles yet</translation>
    </message>
    <message id="history.exclude_toggle">
        <source>Leave out of predictions</source>
        <translation>Leave out of predictions</translation>
    </message>
    <message id="history.first_length_hint">
        <source>Your first cycle length appears once your next period starts.</source>
        <translation>Your first cycle length appears once your next period starts.</translation>
    </message>
    <message id="history.omitted_note">
        <source>Not used for predictions: longer than 90 days or more than a year ago.</source>
        <translation>Not used for predictions: longer than 90 days or more than a year ago.</translation>
    </message>
    <message id="history.reference_note">
        <source>The dashed lines mark 21 and 35 days, the usual range of a cycle.</source>
        <translation>The dashed lines mark 21 and 35 days, the usual range of a cycle.</translation>
    </message>
    <message id="history.section.lengths">
        <source>Cycle lengths</source>
        <translation>Cycle lengths</translation>
    </message>
    <message id="history.section.periods">
        <source>Periods</source>
        <translation>Periods</translation>
    </message>
    <message id="history.title">
        <source>Cycle history</source>
        <translation>Cycle history</translation>
    </message>
    <message id="lock.a11y.pin_hint">
        <source>Enter exactly 6 characters to enable Unlock.</source>
        <translation>Enter exactly 6 characters to enable Unlock.</translation>
    </message>
    <message id="lock.footer">
        <source>Your journal is encrypted and stays on this device.</source>
        <translation>Your journal is encrypted and stays on this device.</translation>
    </message>
    <message id="lock.pin_placeholder">
        <source>6-digit PIN</source>
        <translation>6-digit PIN</translation>
    </message>
    <message id="lock.subtitle">
        <source>Enter your 6-digit PIN to open your journal.</source>
        <translation>Enter your 6-digit PIN to open your journal.</translation>
    </message>
    <message id="lock.title">
        <source>Journal locked</source>
        <translation>Journal locked</translation>
    </message>
    <message id="lock.unlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="log.flow">
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message id="log.more_options_title">
        <source>More options</source>
        <translation>More options</translation>
    </message>
    <message id="log.note_placeholder">
        <source>A few words about the day…</source>
        <translation>A few words about the day…</translation>
    </message>
    <message id="log.period_started_today">
        <source>Period on this day</source>
        <translation>Period on this day</translation>
    </message>
    <message id="log.pin_favorite">
        <source>Pin to favourites</source>
        <translation>Pin to favourites</translation>
    </message>
    <message id="log.privacy_line">
        <source>Kept only on this device, encrypted.</source>
        <translation>Kept only on this device, encrypted.</translation>
    </message>
    <message id="log.save_checkin">
        <source>Save check-in</source>
        <translation>Save check-in</translation>
    </message>
    <message id="log.section.note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="log.sheet_title">
        <source>Daily check-in</source>
        <translation>Daily check-in</translation>
    </message>
    <message id="log.tag.body">
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message id="log.tag.feel">
        <source>Feelings</source>
        <translation>Feelings</translation>
    </message>
    <message id="log.tag.period">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="log.unpin_favorite">
        <source>Unpin from favourites</source>
        <translation>Unpin from favourites</translation>
    </message>
    <message id="log.unsaved.discard">
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message id="log.unsaved.keep_editing">
        <source>Keep editing</source>
        <translation>Keep editing</translation>
    </message>
    <message id="log.unsaved.message">
        <source>You changed this day's log but haven't saved it yet.</source>
        <translation>You changed this day's log but haven't saved it yet.</translation>
    </message>
    <message id="log.unsaved.title">
        <source>Save your check-in before closing?</source>
        <translation>Save your check-in before closing?</translation>
    </message>
    <message id="notification.checkin_body">
        <source>Take a moment to log how today went.</source>
        <translation>Take a moment to log how today went.</translation>
    </message>
    <message id="notification.period_discreet">
        <source>A gentle heads-up: plan ahead for the next few days.</source>
        <translation>A gentle heads-up: plan ahead for the next few days.</translation>
    </message>
    <message id="notification.period_explicit">
        <source>Your next period is expected to start in about 2 days.</source>
        <translation>Your next period is expected to start in about 2 days.</translation>
    </message>
    <message id="notification.pill_discreet">
        <source>Time for your daily routine.</source>
        <translation>Time for your daily routine.</translation>
    </message>
    <message id="notification.pill_explicit">
        <source>Time to take your birth control pill.</source>
        <translation>Time to take your birth control pill.</translation>
    </message>
    <message id="onboarding.a11y.button_now">
        <source>%1. The button now reads “%2”</source>
        <translation>%1. The button now reads “%2”</translation>
    </message>
    <message id="onboarding.a11y.next_day">
        <source>Next day</source>
        <translation>Next day</translation>
    </message>
    <message id="onboarding.a11y.previous_day">
        <source>Previous day</source>
        <translation>Previous day</translation>
    </message>
    <message id="onboarding.age_consent">
        <source>I am 18 or older</source>
        <translation>I am 18 or older</translation>
    </message>
    <message id="onboarding.backup_note">
        <source>Your data stays on this device: removing the app deletes the journal.</source>
        <translation>Your data stays on this device: removing the app deletes the journal.</translation>
    </message>
    <message id="onboarding.confirm_pin">
        <source>Confirm PIN</source>
        <translation>Confirm PIN</translation>
    </message>
    <message id="onboarding.contraception_note">
        <source>When on, fertile days are not shown.</source>
        <translation>When on, fertile days are not shown.</translation>
    </message>
    <message id="onboarding.create_pin">
        <source>Create PIN</source>
        <translation>Create PIN</translation>
    </message>
    <message id="onboarding.daily_reminder">
        <source>Remind me to check in daily</source>
        <translation>Remind me to check in daily</translation>
    </message>
    <message id="onboarding.encrypted">
        <source>Your journal is encrypted on this device</source>
        <translation>Your journal is encrypted on this device</translation>
    </message>
    <message id="onboarding.free_note">
        <source>You can change this any time in Settings.</source>
        <translation>You can change this any time in Settings.</translation>
    </message>
    <message id="onboarding.hormonal_toggle">
        <source>I use hormonal contraception</source>
        <translation>I use hormonal contraception</translation>
    </message>
    <message id="onboarding.last_period_note">
        <source>Not sure? You can log it later.</source>
        <translation>Not sure? You can log it later.</translation>
    </message>
    <message id="onboarding.no_cloud">
        <source>No account, no cloud</source>
        <translation>No account, no cloud</translation>
    </message>
    <message id="onboarding.pin_note">
        <source>The PIN is kept only as a salted hash in the system keychain and cannot be recovered if forgotten.</source>
        <translation>The PIN is kept only as a salted hash in the system keychain and cannot be recovered if forgotten.</translation>
    </message>
    <message id="onboarding.remembers_period">
        <source>I remember when it started</source>
        <translation>I remember when it started</translation>
    </message>
    <message id="onboarding.reminder_note">
        <source>A discreet reminder at 8 pm; change the time any time in Settings.</source>
        <translation>A discreet reminder at 8 pm; change the time any time in Settings.</translation>
    </message>
    <message id="onboarding.section.before">
        <source>Before you begin</source>
        <translation>Before you begin</translation>
    </message>
    <message id="onboarding.section.calmer">
        <source>For your peace of mind</source>
        <translation>For your peace of mind</translation>
    </message>
    <message id="onboarding.section.contraception">
        <source>Contraception</source>
        <translation>Contraception</translation>
    </message>
    <message id="onboarding.section.cycle_length">
        <source>Usual cycle length</source>
        <translation>Usual cycle length</translation>
    </message>
    <message id="onboarding.section.focus">
        <source>Your focus</source>
        <translation>Your focus</translation>
    </message>
    <message id="onboarding.section.last_period">
        <source>Last period</source>
        <translation>Last period</translation>
    </message>
    <message id="onboarding.section.nudge">
        <source>A gentle nudge</source>
        <translation>A gentle nudge</translation>
    </message>
    <message id="onboarding.section.period_length">
        <source>Usual period length</source>
        <translation>Usual period length</translation>
    </message>
    <message id="onboarding.section.protection">
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message id="onboarding.start_tracking">
        <source>Start tracking</source>
        <translation>Start tracking</translation>
    </message>
    <message id="onboarding.started">
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message id="onboarding.step_count">
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message id="onboarding.stepper_cycle" numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message id="onboarding.stepper_period" numerus="yes">
        <source>%1 days</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message id="onboarding.title.0">
        <source>Welcome to your private journal</source>
        <translation>Welcome to your private journal</translation>
    </message>
    <message id="onboarding.title.1">
        <source>What would you like to focus on?</source>
        <translation>What would you like to focus on?</translation>
    </message>
    <message id="onboarding.title.2">
        <source>Your last period</source>
        <translation>Your last period</translation>
    </message>
    <message id="onboarding.title.3">
        <source>How long is your cycle?</source>
        <translation>How long is your cycle?</translation>
    </message>
    <message id="onboarding.title.4">
        <source>How long does your period last?</source>
        <translation>How long does your period last?</translation>
    </message>
    <message id="onboarding.title.5">
        <source>Contraception</source>
        <translation>Contraception</translation>
    </message>
    <message id="onboarding.title.6">
        <source>Protect with a PIN</source>
        <translation>Protect with a PIN</translation>
    </message>
    <message id="onboarding.title.7">
        <source>Daily reminder</source>
        <translation>Daily reminder</translation>
    </message>
    <message id="onboarding.use_pin">
        <source>Lock with a 6-digit PIN</source>
        <translation>Lock with a 6-digit PIN</translation>
    </message>
    <message id="onboarding.wellness_consent">
        <source>I understand this app is not medical advice</source>
        <translation>I understand this app is not medical advice</translation>
    </message>
    <message id="packages.a11y.carousel_pages">
        <source>Package pages</source>
        <translation>Package pages</translation>
    </message>
    <message id="packages.accordion.example_subtitle">
        <source>Prices and contents are illustrative</source>
        <translation>Prices and contents are illustrative</translation>
    </message>
    <message id="packages.accordion.example_title">
        <source>About these example packages</source>
        <translation>About these example packages</translation>
    </message>
    <message id="packages.accordion.faq_body">
        <source>You can book from the clinic section. Avoid visits on heavy-flow days unless your clinician says otherwise. The final cost depends on what is actually needed.</source>
        <translation>You can book from the clinic section. Avoid visits on heavy-flow days unless your clinician says otherwise. The final cost depends on what is actually needed.</translation>
    </message>
    <message id="packages.accordion.faq_subtitle">
        <source>Booking, preparation and cost</source>
        <translation>Booking, preparation and cost</translation>
    </message>
    <message id="packages.accordion.faq_title">
        <source>Common questions</source>
        <translation>Common questions</translation>
    </message>
    <message id="packages.carousel.a11y_dot">
        <source>Package %1 of %2</source>
        <translation>Package %1 of %2</translation>
    </message>
    <message id="packages.carousel.swipe_hint">
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message id="packages.carousel.title">
        <source>More packages</source>
        <translation>More packages</translation>
    </message>
    <message id="packages.category.all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="packages.category.balance">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="packages.category.consultation">
        <source>Consultation</source>
        <translation>Consultation</translation>
    </message>
    <message id="packages.category.recovery">
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
    <message id="packages.category.screening">
        <source>Screening</source>
        <translation>Screening</translation>
    </message>
    <message id="packages.detail.highlights_title">
        <source>Highlights</source>
        <translation>Highlights</translation>
    </message>
    <message id="packages.detail.nav_title">
        <source>Package details</source>
        <translation>Package details</translation>
    </message>
    <message id="packages.detail.suitable_for">
        <source>Who is it for?</source>
        <translation>Who is it for?</translation>
    </message>
    <message id="packages.example_badge">
        <source>Example package</source>
        <translation>Example package</translation>
    </message>
    <message id="packages.example_banner_body">
        <source>The packages, prices and durations shown are examples. The clinic confirms the exact contents and cost when you book.</source>
        <translation>The packages, prices and durations shown are examples. The clinic confirms the exact contents and cost when you book.</translation>
    </message>
    <message id="packages.item.consult.audience">
        <source>For when you are not sure which package to start with.</source>
        <translation>For when you are not sure which package to start with.</translation>
    </message>
    <message id="packages.item.consult.duration">
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message id="packages.item.consult.h1">
        <source>A private talk with a specialist</source>
        <translation>A private talk with a specialist</translation>
    </message>
    <message id="packages.item.consult.h2">
        <source>A personal care plan</source>
        <translation>A personal care plan</translation>
    </message>
    <message id="packages.item.consult.h3">
        <source>Packages suggested for you</source>
        <translation>Packages suggested for you</translation>
    </message>
    <message id="packages.item.consult.price">
        <source>From 350,000 ₫</source>
        <translation>From 350,000 ₫</translation>
    </message>
    <message id="packages.item.consult.summary">
        <source>A one-to-one session to build a care plan of your own.</source>
        <translation>A one-to-one session to build a care plan of your own.</translation>
    </message>
    <message id="packages.item.consult.title">
        <source>Personal care consultation</source>
        <translation>Personal care consultation</translation>
    </message>
    <message id="packages.item.essential.audience">
        <source>For a routine check-up or a first visit.</source>
        <translation>For a routine check-up or a first visit.</translation>
    </message>
    <message id="packages.item.essential.duration">
        <source>45 minutes</source>
        <translation>45 minutes</translation>
    </message>
    <message id="packages.item.essential.h1">
        <source>Clinical exam with a doctor</source>
        <translation>Clinical exam with a doctor</translation>
    </message>
    <message id="packages.item.essential.h2">
        <source>Results explained during the visit</source>
        <translation>Results explained during the visit</translation>
    </message>
    <message id="packages.item.essential.h3">
        <source>A suggested follow-up plan</source>
        <translation>A suggested follow-up plan</translation>
    </message>
    <message id="packages.item.essential.price">
        <source>From 650,000 ₫</source>
        <translation>From 650,000 ₫</translation>
    </message>
    <message id="packages.item.essential.summary">
        <source>A general gynaecological check-up with a private talk with your doctor.</source>
        <translation>A general gynaecological check-up with a private talk with your doctor.</translation>
    </message>
    <message id="packages.item.essential.title">
        <source>Essential gynaecological check</source>
        <translation>Essential gynaecological check</translation>
    </message>
    <message id="packages.item.hormone.audience">
        <source>For irregular or changing cycles.</source>
        <translation>For irregular or changing cycles.</translation>
    </message>
    <message id="packages.item.hormone.duration">
        <source>5 sessions · 60 minutes each</source>
        <translation>5 sessions · 60 minutes each</translation>
    </message>
    <message id="packages.item.hormone.h1">
        <source>A personal cycle review</source>
        <translation>A personal cycle review</translation>
    </message>
    <message id="packages.item.hormone.h2">
        <source>Specialist follow-up after each session</source>
        <translation>Specialist follow-up after each session</translation>
    </message>
    <message id="packages.item.hormone.h3">
        <source>A daily routine plan that suits you</source>
        <translation>A daily routine plan that suits you</translation>
    </message>
    <message id="packages.item.hormone.price">
        <source>From 1,450,000 ₫</source>
        <translation>From 1,450,000 ₫</translation>
    </message>
    <message id="packages.item.hormone.summary">
        <source>A five-session course to understand and steady your cycle.</source>
        <translation>A five-session course to understand and steady your cycle.</translation>
    </message>
    <message id="packages.item.hormone.title">
        <source>Cycle &amp; hormone balance</source>
        <translation>Cycle &amp; hormone balance</translation>
    </message>
    <message id="packages.item.pelvic.audience">
        <source>For painful periods or pelvic tension.</source>
        <translation>For painful periods or pelvic tension.</translation>
    </message>
    <message id="packages.item.pelvic.duration">
        <source>3 sessions · 50 minutes each</source>
        <translation>3 sessions · 50 minutes each</translation>
    </message>
    <message id="packages.item.pelvic.h1">
        <source>A quiet private room</source>
        <translation>A quiet private room</translation>
    </message>
    <message id="packages.item.pelvic.h2">
        <source>Pelvic relaxation techniques</source>
        <translation>Pelvic relaxation techniques</translation>
    </message>
    <message id="packages.item.pelvic.h3">
        <source>Self-care guidance for home</source>
        <translation>Self-care guidance for home</translation>
    </message>
    <message id="packages.item.pelvic.price">
        <source>From 1,150,000 ₫</source>
        <translation>From 1,150,000 ₫</translation>
    </message>
    <message id="packages.item.pelvic.summary">
        <source>Gentle care to ease discomfort during your period.</source>
        <translation>Gentle care to ease discomfort during your period.</translation>
    </message>
    <message id="packages.item.pelvic.title">
        <source>Period comfort pelvic care</source>
        <translation>Period comfort pelvic care</translation>
    </message>
    <message id="packages.nav_title">
        <source>Service packages</source>
        <translation>Service packages</translation>
    </message>
    <message id="packages.popular_badge">
        <source>Popular</source>
        <translation>Popular</translation>
    </message>
    <message id="packages.sample_tag">
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message id="packages.subtitle">
        <source>The clinic's check-up and advice packages, chosen for what you need.</source>
        <translation>The clinic's check-up and advice packages, chosen for what you need.</translation>
    </message>
    <message id="packages.title">
        <source>Care for every stage</source>
        <translation>Care for every stage</translation>
    </message>
    <message id="period_editor.a11y_not_selected">
        <source>%1, not marked</source>
        <translation>%1, not marked</translation>
    </message>
    <message id="period_editor.a11y_selected">
        <source>%1, marked as a period day</source>
        <translation>%1, marked as a period day</translation>
    </message>
    <message id="period_editor.subtitle">
        <source>Click a day to mark it as a period day, or click it again to unmark it.</source>
        <translation>Click a day to mark it as a period day, or click it again to unmark it.</translation>
    </message>
    <message id="period_editor.title">
        <source>Period dates</source>
        <translation>Period dates</translation>
    </message>
    <message id="quit.finishing_reminders">
        <source>Finishing your reminders so they still come while LUMÁE is closed. LUMÁE closes as soon as this is done.</source>
        <translation>Finishing your reminders so they still come while LUMÁE is closed. LUMÁE closes as soon as this is done.</translation>
    </message>
    <message id="quit.reminders_left">
        <source>The system did not answer, so LUMÁE could not finish handing over your reminders. Some may not come while LUMÁE is closed; the next time you open LUMÁE completes them.</source>
        <translation>The system did not answer, so LUMÁE could not finish handing over your reminders. Some may not come while LUMÁE is closed; the next time you open LUMÁE completes them.</translation>
    </message>
    <message id="quit.unsaved.discard">
        <source>Quit without saving</source>
        <translation>Quit without saving</translation>
    </message>
    <message id="quit.unsaved.retry">
        <source>Try saving again</source>
        <translation>Try saving again</translation>
    </message>
    <message id="quiz.accordion.how_body">
        <source>You answer six questions about your cycle, how you feel and recent signs. The app matches your answers against a few simple rules to suggest care steps and fitting service packages. This is not a diagnosis.</source>
        <translation>You answer six questions about your cycle, how you feel and recent signs. The app matches your answers against a few simple rules to suggest care steps and fitting service packages. This is not a diagnosis.</translation>
    </message>
    <message id="quiz.accordion.how_subtitle">
        <source>Six short questions, about a minute</source>
        <translation>Six short questions, about a minute</translation>
    </message>
    <message id="quiz.accordion.how_title">
        <source>How does this check work?</source>
        <translation>How does this check work?</translation>
    </message>
    <message id="quiz.duration.multipleCycles">
        <source>Over several cycles</source>
        <translation>Over several cycles</translation>
    </message>
    <message id="quiz.duration.oneToTwoDays">
        <source>One or two days</source>
        <translation>One or two days</translation>
    </message>
    <message id="quiz.duration.withinOneWeek">
        <source>Within a week</source>
        <translation>Within a week</translation>
    </message>
    <message id="quiz.feeling.comfortable">
        <source>Comfortable</source>
        <translation>Comfortable</translation>
    </message>
    <message id="quiz.feeling.noticeableDiscomfort">
        <source>Noticeably uncomfortable</source>
        <translation>Noticeably uncomfortable</translation>
    </message>
    <message id="quiz.feeling.tiredOrSensitive">
        <source>A bit tired or sensitive</source>
        <translation>A bit tired or sensitive</translation>
    </message>
    <message id="quiz.feeling.veryUncomfortable">
        <source>Very uncomfortable</source>
        <translation>Very uncomfortable</translation>
    </message>
    <message id="quiz.local_only_hint">
        <source>Your answers stay on this device only.</source>
        <translation>Your answers stay on this device only.</translation>
    </message>
    <message id="quiz.nav_title">
        <source>Symptom check</source>
        <translation>Symptom check</translation>
    </message>
    <message id="quiz.note_label">
        <source>Anything else?</source>
        <translation>Anything else?</translation>
    </message>
    <message id="quiz.note_placeholder">
        <source>Anything you'd like to note (optional)</source>
        <translation>Anything you'd like to note (optional)</translation>
    </message>
    <message id="quiz.q1.subtitle">
        <source>Pick the description closest to right now.</source>
        <translation>Pick the description closest to right now.</translation>
    </message>
    <message id="quiz.q1.title">
        <source>Where are you in your cycle?</source>
        <translation>Where are you in your cycle?</translation>
    </message>
    <message id="quiz.q2.subtitle">
        <source>Go with your own sense of it.</source>
        <translation>Go with your own sense of it.</translation>
    </message>
    <message id="quiz.q2.title">
        <source>Overall, how do you feel today?</source>
        <translation>Overall, how do you feel today?</translation>
    </message>
    <message id="quiz.q3.subtitle">
        <source>You can choose more than one.</source>
        <translation>You can choose more than one.</translation>
    </message>
    <message id="quiz.q3.title">
        <source>Which signs have you noticed lately?</source>
        <translation>Which signs have you noticed lately?</translation>
    </message>
    <message id="quiz.q4.subtitle">
        <source>Think of the worst moment.</source>
        <translation>Think of the worst moment.</translation>
    </message>
    <message id="quiz.q4.title">
        <source>How strong is the discomfort?</source>
        <translation>How strong is the discomfort?</translation>
    </message>
    <message id="quiz.q5.subtitle">
        <source>A rough idea is enough.</source>
        <translation>A rough idea is enough.</translation>
    </message>
    <message id="quiz.q5.title">
        <source>How long has this been going on?</source>
        <translation>How long has this been going on?</translation>
    </message>
    <message id="quiz.q6.subtitle">
        <source>Choose any that apply; you can leave this empty.</source>
        <translation>Choose any that apply; you can leave this empty.</translation>
    </message>
    <message id="quiz.q6.title">
        <source>Any warning signs?</source>
        <translation>Any warning signs?</translation>
    </message>
    <message id="quiz.redflag.faintOrSevereDizziness">
        <source>Fainting or severe dizziness</source>
        <translation>Fainting or severe dizziness</translation>
    </message>
    <message id="quiz.redflag.feverOrChills">
        <source>Fever or chills</source>
        <translation>Fever or chills</translation>
    </message>
    <message id="quiz.redflag.soakingPadsHourly">
        <source>Soaking a pad every hour</source>
        <translation>Soaking a pad every hour</translation>
    </message>
    <message id="quiz.redflag.suddenSeverePain">
        <source>Sudden, severe pain</source>
        <translation>Sudden, severe pain</translation>
    </message>
    <message id="quiz.result.accordion_scope_body">
        <source>The check applies a few simple rules to your answers. It does not consider your medical history, medicines or test results, so it cannot give a diagnosis.</source>
        <translation>The check applies a few simple rules to your answers. It does not consider your medical history, medicines or test results, so it cannot give a diagnosis.</translation>
    </message>
    <message id="quiz.result.accordion_scope_title">
        <source>What this check can and cannot do</source>
        <translation>What this check can and cannot do</translation>
    </message>
    <message id="quiz.result.clear">
        <source>Clear result</source>
        <translation>Clear result</translation>
    </message>
    <message id="quiz.result.comfort.headline">
        <source>Some comfort care for your cycle</source>
        <translation>Some comfort care for your cycle</translation>
    </message>
    <message id="quiz.result.comfort.s1">
        <source>Use a warm compress on your lower belly and rest well.</source>
        <translation>Use a warm compress on your lower belly and rest well.</translation>
    </message>
    <message id="quiz.result.comfort.s2">
        <source>Drink enough water and keep gently active.</source>
        <translation>Drink enough water and keep gently active.</translation>
    </message>
    <message id="quiz.result.comfort.s3">
        <source>Watch whether the discomfort comes back in later cycles.</source>
        <translation>Watch whether the discomfort comes back in later cycles.</translation>
    </message>
    <message id="quiz.result.comfort.summary">
        <source>The discomfort you describe is common. A few care habits may help you feel better.</source>
        <translation>The discomfort you describe is common. A few care habits may help you feel better.</translation>
    </message>
    <message id="quiz.result.disclaimer">
        <source>This result is for guidance only and does not replace a diagnosis or a clinician's advice.</source>
        <translation>This result is for guidance only and does not replace a diagnosis or a clinician's advice.</translation>
    </message>
    <message id="quiz.result.disclaimer_title">
        <source>Please note</source>
        <translation>Please note</translation>
    </message>
    <message id="quiz.result.illustrative_badge">
        <source>Illustrative result</source>
        <translation>Illustrative result</translation>
    </message>
    <message id="quiz.result.intimate.headline">
        <source>An intimate-health check may help</source>
        <translation>An intimate-health check may help</translation>
    </message>
    <message id="quiz.result.intimate.s1">
        <source>Avoid douching and scented hygiene products.</source>
        <translation>Avoid douching and scented hygiene products.</translation>
    </message>
    <message id="quiz.result.intimate.s2">
        <source>Wear breathable cotton underwear.</source>
        <translation>Wear breathable cotton underwear.</translation>
    </message>
    <message id="quiz.result.intimate.s3">
        <source>Book a gynaecology visit if it lasts more than a few days.</source>
        <translation>Book a gynaecology visit if it lasts more than a few days.</translation>
    </message>
    <message id="quiz.result.intimate.summary">
        <source>Unusual discharge or itching often has a simple cause, but a clinician should find out which.</source>
        <translation>Unusual discharge or itching often has a simple cause, but a clinician should find out which.</translation>
    </message>
    <message id="quiz.result.nav_title">
        <source>Your check-in result</source>
        <translation>Your check-in result</translation>
    </message>
    <message id="quiz.result.prompt.headline">
        <source>A prompt check-up is advised</source>
        <translation>A prompt check-up is advised</translation>
    </message>
    <message id="quiz.result.prompt.s1">
        <source>Book a visit within the next few days, sooner if the signs get worse.</source>
        <translation>Book a visit within the next few days, sooner if the signs get worse.</translation>
    </message>
    <message id="quiz.result.prompt.s2">
        <source>Note when each sign started and how it has changed.</source>
        <translation>Note when each sign started and how it has changed.</translation>
    </message>
    <message id="quiz.result.prompt.s3">
        <source>If you have severe pain, high fever or fainting, go to emergency care now.</source>
        <translation>If you have severe pain, high fever or fainting, go to emergency care now.</translation>
    </message>
    <message id="quiz.result.prompt.summary">
        <source>The signs you chose may need to be assessed in person. Book a visit soon rather than waiting for them to pass.</source>
        <translation>The signs you chose may need to be assessed in person. Book a visit soon rather than waiting for them to pass.</translation>
    </message>
    <message id="quiz.result.prompt_callout_body">
        <source>Some of your answers call for an in-person check. If pain is severe, fever is high or bleeding is heavy, go to the nearest care facility now.</source>
        <translation>Some of your answers call for an in-person check. If pain is severe, fever is high or bleeding is heavy, go to the nearest care facility now.</translation>
    </message>
    <message id="quiz.result.prompt_callout_title">
        <source>See a clinician soon</source>
        <translation>See a clinician soon</translation>
    </message>
    <message id="quiz.result.related_packages_title">
        <source>Related packages</source>
        <translation>Related packages</translation>
    </message>
    <message id="quiz.result.retake">
        <source>Retake</source>
        <translation>Retake</translation>
    </message>
    <message id="quiz.result.rhythm.headline">
        <source>Your cycle rhythm is worth a closer look</source>
        <translation>Your cycle rhythm is worth a closer look</translation>
    </message>
    <message id="quiz.result.rhythm.s1">
        <source>Log the start date and flow of each period.</source>
        <translation>Log the start date and flow of each period.</translation>
    </message>
    <message id="quiz.result.rhythm.s2">
        <source>Notice changes in sleep, weight and stress.</source>
        <translation>Notice changes in sleep, weight and stress.</translation>
    </message>
    <message id="quiz.result.rhythm.s3">
        <source>Consider a hormone check if the timing stays irregular.</source>
        <translation>Consider a hormone check if the timing stays irregular.</translation>
    </message>
    <message id="quiz.result.rhythm.summary">
        <source>Irregular timing or heavy bleeding can be linked to hormones. Tracking a few more cycles helps a clinician see the pattern.</source>
        <translation>Irregular timing or heavy bleeding can be linked to hormones. Tracking a few more cycles helps a clinician see the pattern.</translation>
    </message>
    <message id="quiz.result.routine.headline">
        <source>Things look steady</source>
        <translation>Things look steady</translation>
    </message>
    <message id="quiz.result.routine.s1">
        <source>Keep logging your cycle regularly.</source>
        <translation>Keep logging your cycle regularly.</translation>
    </message>
    <message id="quiz.result.routine.s2">
        <source>Have a routine gynaecology check once a year.</source>
        <translation>Have a routine gynaecology check once a year.</translation>
    </message>
    <message id="quiz.result.routine.s3">
        <source>Keep regular meals, sleep and exercise.</source>
        <translation>Keep regular meals, sleep and exercise.</translation>
    </message>
    <message id="quiz.result.routine.summary">
        <source>Your answers show no worrying signs. Regular check-ups remain a good way to stay well.</source>
        <translation>Your answers show no worrying signs. Regular check-ups remain a good way to stay well.</translation>
    </message>
    <message id="quiz.result.row_duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="quiz.result.row_feeling">
        <source>Overall feeling</source>
        <translation>Overall feeling</translation>
    </message>
    <message id="quiz.result.row_note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="quiz.result.row_severity">
        <source>Strength</source>
        <translation>Strength</translation>
    </message>
    <message id="quiz.result.row_stage">
        <source>Cycle stage</source>
        <translation>Cycle stage</translation>
    </message>
    <message id="quiz.result.row_symptoms">
        <source>Signs</source>
        <translation>Signs</translation>
    </message>
    <message id="quiz.result.saved_locally">
        <source>Your result is saved privately on this device.</source>
        <translation>Your result is saved privately on this device.</translation>
    </message>
    <message id="quiz.result.section_summary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="quiz.result.suggestions_title">
        <source>Suggestions for you</source>
        <translation>Suggestions for you</translation>
    </message>
    <message id="quiz.result.your_answers">
        <source>Your answers</source>
        <translation>Your answers</translation>
    </message>
    <message id="quiz.saved_banner_title">
        <source>View your saved result</source>
        <translation>View your saved result</translation>
    </message>
    <message id="quiz.severity.mild">
        <source>Mild</source>
        <translation>Mild</translation>
    </message>
    <message id="quiz.severity.moderate">
        <source>Moderate</source>
        <translation>Moderate</translation>
    </message>
    <message id="quiz.severity.strong">
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message id="quiz.stage.irregularOrLate">
        <source>Irregular or late period</source>
        <translation>Irregular or late period</translation>
    </message>
    <message id="quiz.stage.midCycle">
        <source>Mid-cycle</source>
        <translation>Mid-cycle</translation>
    </message>
    <message id="quiz.stage.onPeriod">
        <source>On my period</source>
        <translation>On my period</translation>
    </message>
    <message id="quiz.stage.postpartumOrOther">
        <source>After giving birth, or something else</source>
        <translation>After giving birth, or something else</translation>
    </message>
    <message id="quiz.stage.premenstrual">
        <source>A few days before my period</source>
        <translation>A few days before my period</translation>
    </message>
    <message id="quiz.step_counter">
        <source>Question %1 of %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message id="quiz.submit">
        <source>See my result</source>
        <translation>See my result</translation>
    </message>
    <message id="quiz.symptom.bloatingOrMoodShift">
        <source>Bloating or mood changes</source>
        <translation>Bloating or mood changes</translation>
    </message>
    <message id="quiz.symptom.crampsPelvic">
        <source>Cramps or pelvic pain</source>
        <translation>Cramps or pelvic pain</translation>
    </message>
    <message id="quiz.symptom.dischargeOrItch">
        <source>Unusual discharge or itching</source>
        <translation>Unusual discharge or itching</translation>
    </message>
    <message id="quiz.symptom.fatigueOrHeadache">
        <source>Tiredness or headache</source>
        <translation>Tiredness or headache</translation>
    </message>
    <message id="quiz.symptom.heavyOrProlongedFlow">
        <source>Heavy or long bleeding</source>
        <translation>Heavy or long bleeding</translation>
    </message>
    <message id="quiz.symptom.irregularTiming">
        <source>Irregular timing</source>
        <translation>Irregular timing</translation>
    </message>
    <message id="quiz.symptom.noneNoticed">
        <source>Nothing noticed</source>
        <translation>Nothing noticed</translation>
    </message>
    <message id="quiz.wellness_tag">
        <source>Wellness guide</source>
        <translation>Wellness guide</translation>
    </message>
    <message id="reminder.delivery_app">
        <source>Reminders come only while LUMÁE is open.</source>
        <translation>Reminders come only while LUMÁE is open.</translation>
    </message>
    <message id="reminder.delivery_refused">
        <source>The system could not take the reminders, so they come only while LUMÁE is open.</source>
        <translation>The system could not take the reminders, so they come only while LUMÁE is open.</translation>
    </message>
    <message id="reminder.delivery_system">
        <source>Reminders come even when LUMÁE is closed.</source>
        <translation>Reminders come even when LUMÁE is closed.</translation>
    </message>
    <message id="reminder.delivery_system_except">
        <source>Reminders come even when LUMÁE is closed, except the ones whose timer you turned off in the system (%1): they come only while LUMÁE is open.</source>
        <translation>Reminders come even when LUMÁE is closed, except the ones whose timer you turned off in the system (%1): they come only while LUMÁE is open.</translation>
    </message>
    <message id="reminder.status_default">
        <source>No reminders scheduled yet.</source>
        <translation>No reminders scheduled yet.</translation>
    </message>
    <message id="reminder.status_disabled">
        <source>Notifications are turned off. Allow notifications to receive reminders.</source>
        <translation>Notifications are turned off. Allow notifications to receive reminders.</translation>
    </message>
    <message id="reminder.status_failed">
        <source>Reminders couldn't be scheduled. Please try again.</source>
        <translation>Reminders couldn't be scheduled. Please try again.</translation>
    </message>
    <message id="reminder.status_off">
        <source>No reminders are switched on.</source>
        <translation>No reminders are switched on.</translation>
    </message>
    <message id="reminder.status_scheduled">
        <source>Reminders are scheduled.</source>
        <translation>Reminders are scheduled.</translation>
    </message>
    <message id="reminder.status_scheduled_app_only">
        <source>Reminders are scheduled. Coming only while LUMÁE is open: %1.</source>
        <translation>Reminders are scheduled. Coming only while LUMÁE is open: %1.</translation>
    </message>
    <message id="reminders.apply">
        <source>Apply reminders</source>
        <translation>Apply reminders</translation>
    </message>
    <message id="reminders.daily">
        <source>Daily check-in reminder</source>
        <translation>Daily check-in reminder</translation>
    </message>
    <message id="reminders.default_copy">
        <source>By default reminders are worded discreetly, so the notifications on your screen show nothing personal.</source>
        <translation>By default reminders are worded discreetly, so the notifications on your screen show nothing personal.</translation>
    </message>
    <message id="reminders.explicit">
        <source>Use explicit wording</source>
        <translation>Use explicit wording</translation>
    </message>
    <message id="reminders.period">
        <source>Period reminder</source>
        <translation>Period reminder</translation>
    </message>
    <message id="reminders.pill">
        <source>Pill reminder</source>
        <translation>Pill reminder</translation>
    </message>
    <message id="reminders.section">
        <source>Choose your reminders</source>
        <translation>Choose your reminders</translation>
    </message>
    <message id="reminders.time">
        <source>Reminder time</source>
        <translation>Reminder time</translation>
    </message>
    <message id="reminders.time_hour">
        <source>Reminder time: hour</source>
        <translation>Reminder time: hour</translation>
    </message>
    <message id="reminders.time_minute">
        <source>Reminder time: minute</source>
        <translation>Reminder time: minute</translation>
    </message>
    <message id="reminders.title">
        <source>Reminders</source>
        <translation>Reminders</translation>
    </message>
    <message id="report.a11y.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="report.a11y.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="report.a11y.dismiss">
        <source>Dismiss screenshot</source>
        <translation>Dismiss screenshot</translation>
    </message>
    <message id="report.a11y.remove_shot">
        <source>Remove this image</source>
        <translation>Remove this image</translation>
    </message>
    <message id="report.a11y.shot_number">
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message id="report.a11y.thumbnail">
        <source>Screenshot just taken</source>
        <translation>Screenshot just taken</translation>
    </message>
    <message id="report.action.bug.subtitle">
        <source>Send it with the screenshots so we can fix it faster</source>
        <translation>Send it with the screenshots so we can fix it faster</translation>
    </message>
    <message id="report.action.bug.title">
        <source>Report a bug</source>
        <translation>Report a bug</translation>
    </message>
    <message id="report.action.save.subtitle">
        <source>Keep the screenshots on your computer</source>
        <translation>Keep the screenshots on your computer</translation>
    </message>
    <message id="report.action.save.title">
        <source>Save to Pictures</source>
        <translation>Save to Pictures</translation>
    </message>
    <message id="report.action.share.subtitle">
        <source>Copy or save the screenshots to pass them on</source>
        <translation>Copy or save the screenshots to pass them on</translation>
    </message>
    <message id="report.action.share.title">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="report.add_image">
        <source>Add image</source>
        <translation>Add image</translation>
    </message>
    <message id="report.attached_header">
        <source>ATTACHED IMAGES</source>
        <translation>ATTACHED IMAGES</translation>
    </message>
    <message id="report.dictate">
        <source>Dictate</source>
        <translation>Dictate</translation>
    </message>
    <message id="report.dictate_hint">
        <source>Start the voice typing of your %1 input method (if it has one) and speak to dictate.</source>
        <translation>Start the voice typing of your %1 input method (if it has one) and speak to dictate.</translation>
    </message>
    <message id="report.first_sentence_hint">
        <source>The first sentence becomes the report's title.</source>
        <translation>The first sentence becomes the report's title.</translation>
    </message>
    <message id="report.form.title_bug">
        <source>Report a bug</source>
        <translation>Report a bug</translation>
    </message>
    <message id="report.form.title_idea">
        <source>Suggest an idea</source>
        <translation>Suggest an idea</translation>
    </message>
    <message id="report.no_screenshots">
        <source>No images yet. You can add some from your computer.</source>
        <translation>No images yet. You can add some from your computer.</translation>
    </message>
    <message id="report.picker.images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="report.picker.open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="report.picker.too_large">
        <source>%1 was not added: each image can be at most %2 MB.</source>
        <translation>%1 was not added: each image can be at most %2 MB.</translation>
    </message>
    <message id="report.placeholder.bug">
        <source>What happened? What were you doing at the time?</source>
        <translation>What happened? What were you doing at the time?</translation>
    </message>
    <message id="report.placeholder.idea">
        <source>What would you like the app to do?</source>
        <translation>What would you like the app to do?</translation>
    </message>
    <message id="report.privacy_note">
        <source>A report holds only what you write, the attached images, the app version, the device and the language. Your cycle journal is never sent.</source>
        <translation>A report holds only what you write, the attached images, the app version, the device and the language. Your cycle journal is never sent.</translation>
    </message>
    <message id="report.save_draft">
        <source>Save draft</source>
        <translation>Save draft</translation>
    </message>
    <message id="report.send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="report.sending">
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message id="report.settings_draft_badge">
        <source>DRAFT</source>
        <translation>DRAFT</translation>
    </message>
    <message id="report.settings_entry">
        <source>Report a bug or idea</source>
        <translation>Report a bug or idea</translation>
    </message>
    <message id="report.settings_queued_count" numerus="yes">
        <source>%1 reports waiting to be sent</source>
        <translation>
            <numerusform>%1 report waiting to be sent</numerusform>
            <numerusform>%1 reports waiting to be sent</numerusform>
        </translation>
    </message>
    <message id="report.share.copy">
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message id="report.share.copy_hint">
        <source>Paste the newest screenshot into any app</source>
        <translation>Paste the newest screenshot into any app</translation>
    </message>
    <message id="report.share.done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="report.share.save">
        <source>Save to a folder</source>
        <translation>Save to a folder</translation>
    </message>
    <message id="report.share.save_hint">
        <source>Save every screenshot to Downloads and open the folder</source>
        <translation>Save every screenshot to Downloads and open the folder</translation>
    </message>
    <message id="report.share.title">
        <source>Share screenshots</source>
        <translation>Share screenshots</translation>
    </message>
    <message id="report.sheet.subtitle">
        <source>What would you like to do with it?</source>
        <translation>What would you like to do with it?</translation>
    </message>
    <message id="report.sheet.title">
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="report.toast.draft_failed">
        <source>Couldn’t save the draft. Your report is still in the form.</source>
        <translation>Couldn’t save the draft. Your report is still in the form.</translation>
    </message>
    <message id="report.toast.draft_saved">
        <source>Draft saved.</source>
        <translation>Draft saved.</translation>
    </message>
    <message id="report.toast.draft_too_large">
        <source>The draft is too long to save. Shorten the text and try again; your report is still in the form.</source>
        <translation>The draft is too long to save. Shorten the text and try again; your report is still in the form.</translation>
    </message>
    <message id="report.toast.photos_denied">
        <source>Couldn’t save the screenshots. Check access to Pictures.</source>
        <translation>Couldn’t save the screenshots. Check access to Pictures.</translation>
    </message>
    <message id="report.toast.queue_failed">
        <source>Couldn’t send or save the report for later. It is still in the form.</source>
        <translation>Couldn’t send or save the report for later. It is still in the form.</translation>
    </message>
    <message id="report.toast.queued">
        <source>Couldn’t send yet. The report is saved and will be sent later.</source>
        <translation>Couldn’t send yet. The report is saved and will be sent later.</translation>
    </message>
    <message id="report.toast.queued_sent">
        <source>Waiting reports have been sent.</source>
        <translation>Waiting reports have been sent.</translation>
    </message>
    <message id="report.toast.saved_photos" numerus="yes">
        <source>%1 screenshots saved to Pictures.</source>
        <translation>
            <numerusform>%1 screenshot saved to Pictures.</numerusform>
            <numerusform>%1 screenshots saved to Pictures.</numerusform>
        </translation>
    </message>
    <message id="report.toast.sent">
        <source>Report sent. Thank you!</source>
        <translation>Report sent. Thank you!</translation>
    </message>
    <message id="report.type.bug">
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message id="report.type.idea">
        <source>Idea</source>
        <translation>Idea</translation>
    </message>
    <message id="settings.about_line">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="settings.check_updates">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="settings.checking_updates">
        <source>Checking…</source>
        <translation>Checking…</translation>
    </message>
    <message id="settings.current_version_label">
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message id="settings.debug_badge">
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message id="settings.debug_gallery_subtitle">
        <source>See every design component with sample data.</source>
        <translation>See every design component with sample data.</translation>
    </message>
    <message id="settings.encrypted_label">
        <source>Your journal is encrypted on this device</source>
        <translation>Your journal is encrypted on this device</translation>
    </message>
    <message id="settings.focus">
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message id="settings.hormonal">
        <source>Using hormonal contraception</source>
        <translation>Using hormonal contraception</translation>
    </message>
    <message id="settings.language_footer">
        <source>The language applies at once to the whole app and its reminders.</source>
        <translation>The language applies at once to the whole app and its reminders.</translation>
    </message>
    <message id="settings.language_label">
        <source>Display language</source>
        <translation>Display language</translation>
    </message>
    <message id="settings.lock_app">
        <source>Lock the app now</source>
        <translation>Lock the app now</translation>
    </message>
    <message id="settings.open_component_gallery">
        <source>Component gallery</source>
        <translation>Component gallery</translation>
    </message>
    <message id="settings.pin_confirm">
        <source>Confirm PIN</source>
        <translation>Confirm PIN</translation>
    </message>
    <message id="settings.pin_create">
        <source>New PIN</source>
        <translation>New PIN</translation>
    </message>
    <message id="settings.pin_enabled">
        <source>PIN is on</source>
        <translation>PIN is on</translation>
    </message>
    <message id="settings.pin_save">
        <source>Save PIN</source>
        <translation>Save PIN</translation>
    </message>
    <message id="settings.pin_sheet_section">
        <source>A six-digit PIN</source>
        <translation>A six-digit PIN</translation>
    </message>
    <message id="settings.pin_sheet_title">
        <source>Set up a PIN</source>
        <translation>Set up a PIN</translation>
    </message>
    <message id="settings.predictions_note">
        <source>Predictions come from the cycles you have logged and improve as you log more.</source>
        <translation>Predictions come from the cycles you have logged and improve as you log more.</translation>
    </message>
    <message id="settings.privacy_note">
        <source>Your cycle data stays on this device and is never sent anywhere.</source>
        <translation>Your cycle data stays on this device and is never sent anywhere.</translation>
    </message>
    <message id="settings.reminders_link">
        <source>Reminder settings</source>
        <translation>Reminder settings</translation>
    </message>
    <message id="settings.report_problem">
        <source>Send diagnostics</source>
        <translation>Send diagnostics</translation>
    </message>
    <message id="settings.section.baseline">
        <source>Your cycle</source>
        <translation>Your cycle</translation>
    </message>
    <message id="settings.section.debug">
        <source>For developers</source>
        <translation>For developers</translation>
    </message>
    <message id="settings.section.language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="settings.section.predictions">
        <source>About predictions</source>
        <translation>About predictions</translation>
    </message>
    <message id="settings.section.privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="settings.section.reminders">
        <source>Reminders</source>
        <translation>Reminders</translation>
    </message>
    <message id="settings.section.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="settings.section.updates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="settings.setup_pin">
        <source>Set up a PIN</source>
        <translation>Set up a PIN</translation>
    </message>
    <message id="settings.stepper_cycle" numerus="yes">
        <source>Cycle length: %1 days</source>
        <translation>
            <numerusform>Cycle length: %1 day</numerusform>
            <numerusform>Cycle length: %1 days</numerusform>
        </translation>
    </message>
    <message id="settings.stepper_period" numerus="yes">
        <source>Period length: %1 days</source>
        <translation>
            <numerusform>Period length: %1 day</numerusform>
            <numerusform>Period length: %1 days</numerusform>
        </translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="staff.home.manager_rbac_note">
        <source>Managers can view and change every record, order and reminder.</source>
        <translation>Managers can view and change every record, order and reminder.</translation>
    </message>
    <message id="staff.home.permissions_title">
        <source>What this role can do</source>
        <translation>What this role can do</translation>
    </message>
    <message id="staff.home.personal_tracker">
        <source>Switch to personal tracker</source>
        <translation>Switch to personal tracker</translation>
    </message>
    <message id="staff.home.queue_title">
        <source>Appointment queue</source>
        <translation>Appointment queue</translation>
    </message>
    <message id="staff.home.return_to_clinic">
        <source>Back to the clinic workspace</source>
        <translation>Back to the clinic workspace</translation>
    </message>
    <message id="staff.home.title">
        <source>Today at the clinic</source>
        <translation>Today at the clinic</translation>
    </message>
    <message id="staff.metric.active_appts">
        <source>Active appointments</source>
        <translation>Active appointments</translation>
    </message>
    <message id="staff.metric.customers">
        <source>Customers</source>
        <translation>Customers</translation>
    </message>
    <message id="staff.metric.pending_reminders">
        <source>Open reminders</source>
        <translation>Open reminders</translation>
    </message>
    <message id="staff.metric.unread_chat">
        <source>Unread messages</source>
        <translation>Unread messages</translation>
    </message>
    <message id="staff.tab.customers">
        <source>Customers</source>
        <translation>Customers</translation>
    </message>
    <message id="staff.tab.ops">
        <source>Operations</source>
        <translation>Operations</translation>
    </message>
    <message id="staff.tab.queue">
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message id="staff.tab.support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="tab.calendar">
        <source>Calendar</source>
        <translation>Calendar</translation>
    </message>
    <message id="tab.history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="tab.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="tab.today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="tag.Acne">
        <source>Acne</source>
        <translation>Acne</translation>
    </message>
    <message id="tag.Anxious">
        <source>Anxious</source>
        <translation>Anxious</translation>
    </message>
    <message id="tag.Backache">
        <source>Backache</source>
        <translation>Backache</translation>
    </message>
    <message id="tag.Bloating">
        <source>Bloating</source>
        <translation>Bloating</translation>
    </message>
    <message id="tag.Calm">
        <source>Calm</source>
        <translation>Calm</translation>
    </message>
    <message id="tag.Cramps">
        <source>Cramps</source>
        <translation>Cramps</translation>
    </message>
    <message id="tag.Creamy">
        <source>Creamy</source>
        <translation>Creamy</translation>
    </message>
    <message id="tag.Dry">
        <source>Dry</source>
        <translation>Dry</translation>
    </message>
    <message id="tag.Egg white">
        <source>Egg white</source>
        <translation>Egg white</translation>
    </message>
    <message id="tag.Energetic">
        <source>Energetic</source>
        <translation>Energetic</translation>
    </message>
    <message id="tag.Fatigue">
        <source>Fatigue</source>
        <translation>Fatigue</translation>
    </message>
    <message id="tag.Glowing">
        <source>Glowing</source>
        <translation>Glowing</translation>
    </message>
    <message id="tag.Happy">
        <source>Happy</source>
        <translation>Happy</translation>
    </message>
    <message id="tag.Headache">
        <source>Headache</source>
        <translation>Headache</translation>
    </message>
    <message id="tag.High libido">
        <source>High libido</source>
        <translation>High libido</translation>
    </message>
    <message id="tag.Irritable">
        <source>Irritable</source>
        <translation>Irritable</translation>
    </message>
    <message id="tag.Low libido">
        <source>Low libido</source>
        <translation>Low libido</translation>
    </message>
    <message id="tag.Low mood">
        <source>Low mood</source>
        <translation>Low mood</translation>
    </message>
    <message id="tag.Nausea">
        <source>Nausea</source>
        <translation>Nausea</translation>
    </message>
    <message id="tag.Pill late">
        <source>Pill late</source>
        <translation>Pill late</translation>
    </message>
    <message id="tag.Pill missed">
        <source>Pill missed</source>
        <translation>Pill missed</translation>
    </message>
    <message id="tag.Pill taken">
        <source>Pill taken</source>
        <translation>Pill taken</translation>
    </message>
    <message id="tag.Protected sex">
        <source>Protected sex</source>
        <translation>Protected sex</translation>
    </message>
    <message id="tag.Sensitive">
        <source>Sensitive</source>
        <translation>Sensitive</translation>
    </message>
    <message id="tag.Sticky">
        <source>Sticky</source>
        <translation>Sticky</translation>
    </message>
    <message id="tag.Tender breasts">
        <source>Tender breasts</source>
        <translation>Tender breasts</translation>
    </message>
    <message id="tag.Unprotected sex">
        <source>Unprotected sex</source>
        <translation>Unprotected sex</translation>
    </message>
    <message id="tag.Watery">
        <source>Watery</source>
        <translation>Watery</translation>
    </message>
    <message id="today.checkin_subtitle">
        <source>Click to check in quickly</source>
        <translation>Click to check in quickly</translation>
    </message>
    <message id="today.checkin_title">
        <source>How are you today?</source>
        <translation>How are you today?</translation>
    </message>
    <message id="today.clinic_packages_subtitle">
        <source>Cycle, skin and gynaecological care packages</source>
        <translation>Cycle, skin and gynaecological care packages</translation>
    </message>
    <message id="today.clinic_packages_title">
        <source>Service packages</source>
        <translation>Service packages</translation>
    </message>
    <message id="today.clinic_quiz_subtitle">
        <source>Six short questions to suggest a package for you</source>
        <translation>Six short questions to suggest a package for you</translation>
    </message>
    <message id="today.clinic_quiz_title">
        <source>Symptom quiz</source>
        <translation>Symptom quiz</translation>
    </message>
    <message id="today.clinic_section_title">
        <source>LUMÁE clinic</source>
        <translation>LUMÁE clinic</translation>
    </message>
    <message id="today.day_number">
        <source>Day %1</source>
        <translation>Day %1</translation>
    </message>
    <message id="today.delayed_period_note">
        <source>Your period is later than expected. If you are worried, talk to a doctor.</source>
        <translation>Your period is later than expected. If you are worried, talk to a doctor.</translation>
    </message>
    <message id="today.edit_log">
        <source>Full log</source>
        <translation>Full log</translation>
    </message>
    <message id="today.edit_period">
        <source>Edit period</source>
        <translation>Edit period</translation>
    </message>
    <message id="today.empty_cycle_hint">
        <source>Log the first day of a period to see your cycle.</source>
        <translation>Log the first day of a period to see your cycle.</translation>
    </message>
    <message id="today.est_range">
        <source>Estimated: %1</source>
        <translation>Estimated: %1</translation>
    </message>
    <message id="today.hello">
        <source>Hello</source>
        <translation>Hello</translation>
    </message>
    <message id="today.jump_today_hint">
        <source>Returns to today</source>
        <translation>Returns to today</translation>
    </message>
    <message id="today.log_date_a11y">
        <source>Log for %1</source>
        <translation>Log for %1</translation>
    </message>
    <message id="today.log_period">
        <source>Log period</source>
        <translation>Log period</translation>
    </message>
    <message id="today.log_selected_date">
        <source>Log selected day</source>
        <translation>Log selected day</translation>
    </message>
    <message id="today.log_today">
        <source>Log today</source>
        <translation>Log today</translation>
    </message>
    <message id="today.next_period_many">
        <source>About %1 days until your period</source>
        <translation>About %1 days until your period</translation>
    </message>
    <message id="today.next_period_one">
        <source>Your period may start today or tomorrow</source>
        <translation>Your period may start today or tomorrow</translation>
    </message>
    <message id="today.of_your_cycle">
        <source>of your cycle</source>
        <translation>of your cycle</translation>
    </message>
    <message id="today.period_window_range">
        <source>Expected period: %1</source>
        <translation>Expected period: %1</translation>
    </message>
    <message id="today.private_note">
        <source>Your journal stays on this computer, encrypted.</source>
        <translation>Your journal stays on this computer, encrypted.</translation>
    </message>
    <message id="today.ring_hint">
        <source>Opens the period editor for this day</source>
        <translation>Opens the period editor for this day</translation>
    </message>
    <message id="today.uncertain_note">
        <source>This forecast is still uncertain; it improves as you log more cycles.</source>
        <translation>This forecast is still uncertain; it improves as you log more cycles.</translation>
    </message>
    <message id="today.week.next_a11y">
        <source>Next week</source>
        <translation>Next week</translation>
    </message>
    <message id="today.week.prev_a11y">
        <source>Previous week</source>
        <translation>Previous week</translation>
    </message>
    <message id="today.window_passed">
        <source>The expected period window has passed</source>
        <translation>The expected period window has passed</translation>
    </message>
    <message id="unavailable.a11y.report_hint">
        <source>Opens the diagnostics screen.</source>
        <translation>Opens the diagnostics screen.</translation>
    </message>
    <message id="unavailable.a11y.retry_hint">
        <source>Opens the journal again.</source>
        <translation>Opens the journal again.</translation>
    </message>
    <message id="unavailable.description">
        <source>The encrypted journal on this device could not be opened. Nothing was changed or deleted. Try again, or send a diagnostics report.</source>
        <translation>The encrypted journal on this device could not be opened. Nothing was changed or deleted. Try again, or send a diagnostics report.</translation>
    </message>
    <message id="unavailable.elsewhere_description">
        <source>Vessora is open in another window or login session on this computer. So that nothing is lost, this window reads and saves nothing. Once Vessora is closed there, this window opens your journal by itself.</source>
        <translation>Vessora is open in another window or login session on this computer. So that nothing is lost, this window reads and saves nothing. Once Vessora is closed there, this window opens your journal by itself.</translation>
    </message>
    <message id="unavailable.elsewhere_title">
        <source>Vessora is already open elsewhere</source>
        <translation>Vessora is already open elsewhere</translation>
    </message>
    <message id="unavailable.keyring_description">
        <source>Your journal is encrypted with a key kept in the desktop keyring, the system's password store. Unlock the keyring or allow access when asked, then try again. If no keyring is installed, install one and sign in again. Nothing was changed or deleted.</source>
        <translation>Your journal is encrypted with a key kept in the desktop keyring, the system's password store. Unlock the keyring or allow access when asked, then try again. If no keyring is installed, install one and sign in again. Nothing was changed or deleted.</translation>
    </message>
    <message id="unavailable.keyring_title">
        <source>The desktop keyring is needed</source>
        <translation>The desktop keyring is needed</translation>
    </message>
    <message id="unavailable.lock_file_description">
        <source>The item “instance.lock” in Vessora's data folder (%1) is not a lock file Vessora can use, and it couldn't be replaced, so this window reads and saves nothing. If Vessora isn't open anywhere else, move that item out of the folder, then start Vessora again.</source>
        <translation>The item “instance.lock” in Vessora's data folder (%1) is not a lock file Vessora can use, and it couldn't be replaced, so this window reads and saves nothing. If Vessora isn't open anywhere else, move that item out of the folder, then start Vessora again.</translation>
    </message>
    <message id="unavailable.lock_file_title">
        <source>Vessora can't use its lock file</source>
        <translation>Vessora can't use its lock file</translation>
    </message>
    <message id="unavailable.report">
        <source>Send a diagnostics report</source>
        <translation>Send a diagnostics report</translation>
    </message>
    <message id="unavailable.retry">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="unavailable.title">
        <source>Journal unavailable</source>
        <translation>Journal unavailable</translation>
    </message>
    <message id="unavailable.unwritable_description">
        <source>The folder that holds Vessora's journal and files (%1) is read-only, full or not owned by your account, so this window reads and saves nothing. Free some disk space or allow writing to that folder, then start Vessora again.</source>
        <translation>The folder that holds Vessora's journal and files (%1) is read-only, full or not owned by your account, so this window reads and saves nothing. Free some disk space or allow writing to that folder, then start Vessora again.</translation>
    </message>
    <message id="unavailable.unwritable_title">
        <source>Vessora can't write to its data folder</source>
        <translation>Vessora can't write to its data folder</translation>
    </message>
    <message id="update.a11y.dismiss">
        <source>Dismiss the update notice</source>
        <translation>Dismiss the update notice</translation>
    </message>
    <message id="update.banner.button">
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message id="update.banner.title">
        <source>A new version is available</source>
        <translation>A new version is available</translation>
    </message>
    <message id="update.banner.version_arrow">
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message id="update.status.offline">
        <source>Couldn't check. Try again when you're online.</source>
        <translation>Couldn't check. Try again when you're online.</translation>
    </message>
    <message id="update.status.up_to_date">
        <source>You're on the latest version.</source>
        <translation>You're on the latest version.</translation>
    </message>
    <message id="wellness.disclaimer">
        <source>LUMÁE helps you look after your wellbeing; it does not replace a doctor's diagnosis or advice.</source>
        <translation>LUMÁE helps you look after your wellbeing; it does not replace a doctor's diagnosis or advice.</translation>
    </message>
</context>
</TS>
