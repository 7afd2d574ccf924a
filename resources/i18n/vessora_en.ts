<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="calendar.stats.cycle_length">
        <source>Cycle length</source>
        <translation>Cycle length</translation>
    </message>
    <message id="calendar.stats.days_value">
        <source>%1 days</source>
        <translation>%1 days</translation>
    </message>
    <message id="calendar.stats.next_period">
        <source>Next period</source>
        <translation>Next period</translation>
    </message>
    <message id="calendar.stats.period_length">
        <source>Period length</source>
        <translation>Period length</translation>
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
    <message id="clinic.reminder.notif_denied">
        <source>Couldn't schedule the notification. Please allow notifications in Settings.</source>
        <translation>Couldn't schedule the notification. Please allow notifications in Settings.</translation>
    </message>
    <message id="clinic.reminder.notif_scheduled">
        <source>Reminder notification scheduled.</source>
        <translation>Reminder notification scheduled.</translation>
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
    <message id="common.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="common.done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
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
    <message id="error.onboarding_pin">
        <source>Your PIN couldn't be saved. Try again or continue without a PIN.</source>
        <translation>Your PIN couldn't be saved. Try again or continue without a PIN.</translation>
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
    <message id="error.vault_open">
        <source>Your encrypted journal couldn't be opened on this device. Your data has been left as it was.</source>
        <translation>Your encrypted journal couldn't be opened on this device. Your data has been left as it was.</translation>
    </message>
    <message id="error.vault_save">
        <source>Your change couldn't be saved to the journal. Please try again.</source>
        <translation>Your change couldn't be saved to the journal. Please try again.</translation>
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
        <source>Every shared component with sample data. Tap the samples to try their selected states.</source>
        <translation>Every shared component with sample data. Tap the samples to try their selected states.</translation>
    </message>
    <message id="gallery.title">
        <source>The LUMÁE design language</source>
        <translation>The LUMÁE design language</translation>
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
    <message id="log.save_checkin">
        <source>Save check-in</source>
        <translation>Save check-in</translation>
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
    <message id="root.placeholder">
        <source>Your journal is being prepared.</source>
        <translation>Your journal is being prepared.</translation>
    </message>
    <message id="staff.metric.active_appts">
        <source>Active appointments</source>
        <translation>Active appointments</translation>
    </message>
    <message id="staff.metric.unread_chat">
        <source>Unread messages</source>
        <translation>Unread messages</translation>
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
    <message id="tag.Irritable">
        <source>Irritable</source>
        <translation>Irritable</translation>
    </message>
    <message id="tag.Tender breasts">
        <source>Tender breasts</source>
        <translation>Tender breasts</translation>
    </message>
    <message id="today.day_number">
        <source>Day %1</source>
        <translation>Day %1</translation>
    </message>
    <message id="today.log_today">
        <source>Log today</source>
        <translation>Log today</translation>
    </message>
    <message id="today.of_your_cycle">
        <source>of your cycle</source>
        <translation>of your cycle</translation>
    </message>
    <message id="unavailable.a11y.report_hint">
        <source>Opens the diagnostics screen.</source>
        <translation>Opens the diagnostics screen.</translation>
    </message>
    <message id="unavailable.description">
        <source>The encrypted journal on this device could not be opened. Nothing was changed or deleted; try opening the app again.</source>
        <translation>The encrypted journal on this device could not be opened. Nothing was changed or deleted; try opening the app again.</translation>
    </message>
    <message id="unavailable.report">
        <source>Send a diagnostics report</source>
        <translation>Send a diagnostics report</translation>
    </message>
    <message id="unavailable.title">
        <source>Journal unavailable</source>
        <translation>Journal unavailable</translation>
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
    <message id="wellness.disclaimer">
        <source>LUMÁE helps you look after your wellbeing; it does not replace a doctor's diagnosis or advice.</source>
        <translation>LUMÁE helps you look after your wellbeing; it does not replace a doctor's diagnosis or advice.</translation>
    </message>
</context>
</TS>
