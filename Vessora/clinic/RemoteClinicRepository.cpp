/*
 * Answers every clinic operation without touching any store or network. currentSession() gives
 * back an empty optional. Every other method ignores its arguments and returns refused(), a
 * failure that carries the base URL given to the constructor. Because refused() is a
 * Failure<ClinicAPIError>, it converts to each ClinicResult<T> these overrides return, whatever T
 * is, ClinicResult<void> included.
 */
#include "clinic/RemoteClinicRepository.h"

namespace vessora::clinic {

// No failure can be expressed here, so the answer is simply no session, which a caller reads as
// signed out.
QCoro::Task<std::optional<ClinicSession>> RemoteClinicRepository::currentSession()
{
    co_return std::nullopt;
}

QCoro::Task<ClinicResult<QString>> RemoteClinicRepository::requestOTP(QString /*phone*/)
{
    // The phone number is never read, so the failure is the same for any input, empty or not.
    co_return refused();
}

QCoro::Task<ClinicResult<ClinicSession>> RemoteClinicRepository::verifyOTP(QString /*phone*/, QString /*code*/, std::optional<QString> /*displayName*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<void>> RemoteClinicRepository::signOut()
{
    // Signing out fails too, even though currentSession never reports anyone signed in.
    co_return refused();
}

QCoro::Task<ClinicResult<std::optional<ClinicSession>>> RemoteClinicRepository::debugSwitchRole(ClinicRole /*role*/)
{
    // The role switch is refused like any write, rather than answered with an empty session.
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ServicePackage>>> RemoteClinicRepository::listPackages()
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<PreRegistration>>> RemoteClinicRepository::listPreRegistrations()
{
    co_return refused();
}

QCoro::Task<ClinicResult<PreRegistration>> RemoteClinicRepository::submitPreRegistration(PreRegistrationDraft /*draft*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ExamSlot>>> RemoteClinicRepository::examSlots(QDateTime /*day*/)
{
    // The day is ignored, so no slots are produced for any date.
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ClinicAppointment>>> RemoteClinicRepository::listAppointments()
{
    co_return refused();
}

QCoro::Task<ClinicResult<ClinicAppointment>> RemoteClinicRepository::bookAppointment(BookingDraft /*draft*/)
{
    // No booking is recorded; the draft is discarded when the coroutine ends.
    co_return refused();
}

QCoro::Task<ClinicResult<ClinicAppointment>> RemoteClinicRepository::updateAppointmentStatus(QString /*appointmentID*/, AppointmentStatus /*status*/, std::optional<QDateTime> /*scheduledAt*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ChatThread>>> RemoteClinicRepository::listChatThreads()
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ChatMessage>>> RemoteClinicRepository::listMessages(QString /*threadID*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<ChatMessage>> RemoteClinicRepository::sendMessage(std::optional<QString> /*threadID*/, QString /*body*/, bool /*isUrgent*/)
{
    // The message is neither stored nor sent, whether or not it is marked urgent.
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ClinicVisitRecord>>> RemoteClinicRepository::listVisitHistory()
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<DailyClinicCheckIn>>> RemoteClinicRepository::listDailyCheckIns()
{
    co_return refused();
}

QCoro::Task<ClinicResult<DailyClinicCheckIn>> RemoteClinicRepository::submitDailyCheckIn(DailyClinicCheckInDraft /*draft*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<CustomerProfileRecord>>> RemoteClinicRepository::listCustomers()
{
    co_return refused();
}

QCoro::Task<ClinicResult<CustomerProfileRecord>> RemoteClinicRepository::updateCustomerStatus(QString /*customerID*/, CustomerPipelineStatus /*status*/, QString /*staffNotes*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ClinicOrder>>> RemoteClinicRepository::listOrders()
{
    co_return refused();
}

QCoro::Task<ClinicResult<ClinicOrder>> RemoteClinicRepository::updateOrderProgress(QString /*orderID*/, OrderStatus /*status*/, qint64 /*completedSessions*/)
{
    // completedSessions is not checked, so negative or very large counts get the same failure.
    co_return refused();
}

QCoro::Task<ClinicResult<QList<CarePlan>>> RemoteClinicRepository::listCarePlans()
{
    co_return refused();
}

QCoro::Task<ClinicResult<CarePlan>> RemoteClinicRepository::toggleCareChecklistItem(QString /*planID*/, QString /*itemID*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<CarePlan>> RemoteClinicRepository::addCareFollowUp(QString /*planID*/, QString /*note*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<QList<ClinicReminder>>> RemoteClinicRepository::listReminders()
{
    co_return refused();
}

QCoro::Task<ClinicResult<ClinicReminder>> RemoteClinicRepository::toggleReminderCompleted(QString /*reminderID*/)
{
    co_return refused();
}

QCoro::Task<ClinicResult<ClinicReminder>> RemoteClinicRepository::addReminder(ClinicReminderDraft /*draft*/)
{
    // The reminder draft is discarded, and the failure names the base URL, as refused() does for
    // every write.
    co_return refused();
}

} // namespace vessora::clinic
