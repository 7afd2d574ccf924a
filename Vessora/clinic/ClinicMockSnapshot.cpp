/*
 * Holds the clinic's mock store as one snapshot and turns it into bytes and back, and builds a
 * demo data set. `encode` goes only through the one-pass writer. `decode` tries the one-pass
 * reader first and falls back to the QJsonDocument reading, which also gives the reference text
 * that the writer's bytes are meant to equal. `sample` fills every collection with demo records
 * that point at each other by id. Their dates are placed relative to the given moment, so the demo
 * shows items before, on and after that day.
 */
#include "clinic/ClinicMockSnapshot.h"

#include "clinic/ClinicMockJson.h"
#include "core/DayKey.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace vessora::clinic {

namespace sample {
// Shared names, staff labels and rooms, reused across records so that a customer's name reads the
// same in customers, appointments, messages, orders and reminders; the reader's text cache then
// also shares them when the file is read back.
const QString customer1 = QStringLiteral("Nguyễn Thu Hà (Mẫu)");
const QString customer2 = QStringLiteral("Trần Minh Anh (Mẫu)");
const QString customer3 = QStringLiteral("Lê Ngọc Vy (Mẫu)");
const QString doctor1 = QStringLiteral("BS. Phạm Thu Trang (Mẫu)");
const QString doctor2 = QStringLiteral("BS. Đỗ Minh Khoa (Mẫu)");
const QString specialist = QStringLiteral("Chuyên viên Hoàng Lan (Mẫu)");
const QString receptionist = QStringLiteral("Lễ tân Mai Anh (Mẫu)");
const QString managerLabel = QStringLiteral("Quản lý LUMÁE (Mẫu)");
const QString examRoom1 = QStringLiteral("Phòng khám 01");
const QString careRoom2 = QStringLiteral("Phòng chăm sóc 02");
const QString examRoom3 = QStringLiteral("Phòng khám 03");
} // namespace sample

// No fallback is needed here: the writer produces exactly the bytes of `encodeThroughDocument`, so
// both encodings stay interchangeable for `decode`.
QByteArray ClinicMockSnapshot::encode() const
{
    return writeClinicMockJson(*this);
}

std::optional<ClinicMockSnapshot> ClinicMockSnapshot::decode(QByteArrayView bytes)
{
    // A nullopt from the direct reader does not mean the bytes are bad. It also refuses valid JSON
    // the writer never produces, such as repeated keys, escaped key names, fractional numbers or a
    // byte order mark.
    if (auto direct = readClinicMockJson(bytes))
        return direct;
    // The general reading has the last word, and a nullopt from it is a real failure. Dates read
    // this way come back as local time, while the direct path gives them in the device's zone;
    // both describe the same instants and wall times.
    return decodeThroughDocument(bytes);
}

// The reference form that `writeClinicMockJson` must reproduce byte for byte. It is slower because
// it builds a whole QJsonObject tree before writing any text.
QByteArray ClinicMockSnapshot::encodeThroughDocument() const
{
    // QJsonObject keeps its keys sorted, so the indented text lists them in key order.
    return QJsonDocument(json::encodeRecord(*this)).toJson(QJsonDocument::Indented);
}

std::optional<ClinicMockSnapshot> ClinicMockSnapshot::decodeThroughDocument(QByteArrayView bytes)
{
    // Value-initialised so the error field is defined before `fromJson` reports into it.
    QJsonParseError error{};
    // `fromJson` takes a QByteArray, so the view's bytes are turned into one first.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // Valid JSON whose top level is an array or a scalar is refused as well, since `decodeRecord`
    // reads only an object.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    // Missing fields, wrong types and unknown enum texts are judged by `decodeRecord`, which
    // answers nullopt for them.
    return json::decodeRecord<ClinicMockSnapshot>(doc.object());
}

namespace {

// The moment `days` calendar days after now's day, at hour:minute:00 local time.
QDateTime at(const QDateTime &now, int days, int hour, int minute)
{
    // `now` is first turned into local time so the day is the local calendar day even when `now`
    // is given in UTC. For example, `days` -12 with 10:00 gives ten o'clock on the local day
    // twelve days earlier.
    const QDate day = now.toLocalTime().date().addDays(days);
    const QDateTime t(day, QTime(hour, minute), Qt::LocalTime);
    // If that wall time does not form a valid QDateTime, the result is `now` moved by the same
    // number of days, keeping `now`'s own time of day instead of the requested hour.
    return t.isValid() ? t : now.addDays(days);
}

} // namespace

// `now` is used only through `at`, so two calls with moments on the same local day give the same
// records.
ClinicMockSnapshot ClinicMockSnapshot::sample(const QDateTime &now)
{
    using namespace sample;
    // Each phone is repeated in the customer, pre-registration, appointment and chat thread
    // records of that customer, and they must match where records are cross-checked by hand.
    const QString c1Phone = QStringLiteral("0909123456");
    const QString c2Phone = QStringLiteral("0912345678");
    const QString c3Phone = QStringLiteral("0987654321");

    ClinicMockSnapshot db;
    // Stamped with the current schema version so a freshly made sample is never taken for an older
    // store.
    db.schemaVersion = kSchemaVersion;

    // Three customers at three pipeline stages. The pre-registered one has no visit yet, so
    // `lastVisitAt` is nullopt, and the writer leaves that key out of the file instead of writing
    // null.
    db.customers = {
        {.id = QStringLiteral("cust-demo-01"),
         .fullName = customer1,
         .phone = c1Phone,
         .birthdayMMDD = QStringLiteral("12-05"),
         .status = CustomerPipelineStatus::inService,
         .assignedStaffName = doctor1,
         .staffNotes = QStringLiteral("Đang theo liệu trình cân bằng chu kỳ 5 buổi (Mẫu)."),
         .lastVisitAt = at(now, -12, 10, 0),
         .isExample = true},
        {.id = QStringLiteral("cust-demo-02"),
         .fullName = customer2,
         .phone = c2Phone,
         .birthdayMMDD = QStringLiteral("03-08"),
         .status = CustomerPipelineStatus::followUp,
         .assignedStaffName = specialist,
         .staffNotes = QStringLiteral("Gọi lại cho chị sau buổi chăm sóc vùng chậu, vào ngày thứ 3 (Mẫu)."),
         .lastVisitAt = at(now, -3, 15, 0),
         .isExample = true},
        {.id = QStringLiteral("cust-demo-03"),
         .fullName = customer3,
         .phone = c3Phone,
         .birthdayMMDD = QStringLiteral("10-20"),
         .status = CustomerPipelineStatus::preRegistered,
         .assignedStaffName = receptionist,
         .staffNotes = QStringLiteral("Đã đăng ký trước gói khám cơ bản, đang chờ khung giờ buổi chiều (Mẫu)."),
         .lastVisitAt = std::nullopt,
         .isExample = true},
    };

    // Belongs to `cust-demo-03`, the customer whose status is `preRegistered`, and repeats her
    // name and phone.
    db.preRegistrations = {
        {.id = QStringLiteral("prereg-demo-01"),
         .customerID = QStringLiteral("cust-demo-03"),
         .fullName = customer3,
         .phone = c3Phone,
         .preferredPackageID = QStringLiteral("essential-gyne-check"),
         .preferredTimeframe = QStringLiteral("Chiều thứ Bảy, 14:00 – 16:00"),
         .notes = QStringLiteral("Lần đầu đến phòng khám, mong được tư vấn nhẹ nhàng (Mẫu)."),
         .status = PreRegistrationStatus::submitted,
         .createdAt = at(now, -1, 16, 0),
         .isExample = true},
    };

    // One appointment tomorrow, one today and one completed twelve days ago. The completed one
    // shares its moment, `at(now, -12, 9, 30)`, and its package with `visit-demo-01`.
    db.appointments = {
        {.id = QStringLiteral("appt-demo-01"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .phone = c1Phone,
         .packageID = QStringLiteral("cycle-hormone-balance"),
         .packageTitleKey = QStringLiteral("packages.item.hormone.title"),
         .clinicianName = doctor1,
         .roomName = examRoom1,
         .scheduledAt = at(now, 1, 10, 30),
         .durationMinutes = 60,
         .status = AppointmentStatus::confirmed,
         .notes = QStringLiteral("Buổi 4/5, xem lại chu kỳ tháng này (Mẫu)."),
         .isExample = true},
        {.id = QStringLiteral("appt-demo-02"),
         .customerID = QStringLiteral("cust-demo-02"),
         .customerName = customer2,
         .phone = c2Phone,
         .packageID = QStringLiteral("period-comfort-pelvic"),
         .packageTitleKey = QStringLiteral("packages.item.pelvic.title"),
         .clinicianName = specialist,
         .roomName = careRoom2,
         .scheduledAt = at(now, 0, 14, 0),
         .durationMinutes = 50,
         .status = AppointmentStatus::pending,
         .notes = QStringLiteral("Mong được sắp xếp phòng riêng yên tĩnh (Mẫu)."),
         .isExample = true},
        {.id = QStringLiteral("appt-demo-03"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .phone = c1Phone,
         .packageID = QStringLiteral("essential-gyne-check"),
         .packageTitleKey = QStringLiteral("packages.item.essential.title"),
         .clinicianName = doctor1,
         .roomName = examRoom1,
         .scheduledAt = at(now, -12, 9, 30),
         .durationMinutes = 45,
         .status = AppointmentStatus::completed,
         .notes = QStringLiteral("Khám tổng quát định kỳ (Mẫu)."),
         .isExample = true},
    };

    // The thread's `lastMessageAt` is 09:20 today, the same moment as `msg-demo-02`, the later of
    // its two messages. Its `threadID` links the messages to it.
    db.chatThreads = {
        {.id = QStringLiteral("thread-demo-01"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .customerPhone = c1Phone,
         .lastMessagePreview =
             QStringLiteral("LUMÁE đã nhận câu hỏi của chị, chuyên viên sẽ hỗ trợ ngay (Mẫu)."),
         .lastMessageAt = at(now, 0, 9, 20),
         .unreadForStaff = 1,
         .unreadForCustomer = 0,
         .isUrgent = true,
         .isExample = true},
    };

    // A customer question followed eight minutes later by a reception reply, in send order.
    db.chatMessages = {
        {.id = QStringLiteral("msg-demo-01"),
         .threadID = QStringLiteral("thread-demo-01"),
         .senderRole = ClinicRole::customer,
         .senderName = customer1,
         .body = QStringLiteral("Ngày mai em có lịch hẹn, em có cần nhịn ăn hay chuẩn bị gì trước không ạ? (Mẫu)"),
         .sentAt = at(now, 0, 9, 12),
         .isUrgent = false,
         .isExample = true},
        {.id = QStringLiteral("msg-demo-02"),
         .threadID = QStringLiteral("thread-demo-01"),
         .senderRole = ClinicRole::staffReception,
         .senderName = receptionist,
         .body = QStringLiteral("Chị mặc trang phục thoải mái và mang theo ghi chú chu kỳ gần nhất nhé. "
                                "Khi cần hỗ trợ gấp, chị cứ nhắn ngay tại đây (Mẫu)."),
         .sentAt = at(now, 0, 9, 20),
         .isUrgent = false,
         .isExample = true},
    };

    // Both visits belong to customer 1: the check-up twelve days ago and a consultation
    // thirty-five days ago that led to her five-session order.
    db.visitHistory = {
        {.id = QStringLiteral("visit-demo-01"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .packageID = QStringLiteral("essential-gyne-check"),
         .serviceTitleKey = QStringLiteral("packages.item.essential.title"),
         .clinicianName = doctor1,
         .visitedAt = at(now, -12, 9, 30),
         .summary = QStringLiteral("Khám phụ khoa cơ bản ổn định; nên nghỉ ngơi đủ và theo dõi nhịp chu kỳ (Mẫu)."),
         .followUpNote = QStringLiteral("Tái khám trong liệu trình cân bằng chu kỳ sau 2 tuần."),
         .isExample = true},
        {.id = QStringLiteral("visit-demo-02"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .packageID = QStringLiteral("personal-care-consult"),
         .serviceTitleKey = QStringLiteral("packages.item.consult.title"),
         .clinicianName = doctor2,
         .visitedAt = at(now, -35, 15, 0),
         .summary = QStringLiteral("Tư vấn 1:1, xây dựng kế hoạch chăm sóc cá nhân tại LUMÁE (Mẫu)."),
         .followUpNote = QStringLiteral("Khách hàng chọn gói cân bằng chu kỳ và nội tiết 5 buổi."),
         .isExample = true},
    };

    // `dateKey` is derived with `core::dayKey` from a moment on the previous local day, so it
    // names the same day as `createdAt` at 20:15.
    db.dailyCheckIns = {
        {.id = QStringLiteral("daily-demo-01"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .dateKey = core::dayKey(at(now, -1, 10, 0)),
         .energyLevel = 4,
         .comfortLevel = 4,
         .symptomsNote = QStringLiteral("Ngủ ngon hơn, buổi tối hơi căng tức. Chọn chia sẻ với phòng khám (Mẫu)."),
         .sharedWithClinic = true,
         .createdAt = at(now, -1, 20, 15),
         .isExample = true},
    };

    // `ord-demo-01` is three of five sessions in, and both care plans point to it through
    // `relatedOrderID`; `ord-demo-02` has all three sessions done, matching its completed status.
    db.orders = {
        {.id = QStringLiteral("ord-demo-01"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .packageID = QStringLiteral("cycle-hormone-balance"),
         .packageTitleKey = QStringLiteral("packages.item.hormone.title"),
         .totalSessions = 5,
         .completedSessions = 3,
         .status = OrderStatus::inProgress,
         .priceDisplay = QStringLiteral("1.450.000 ₫ (Mẫu)"),
         .updatedAt = at(now, -2, 11, 0),
         .isExample = true},
        {.id = QStringLiteral("ord-demo-02"),
         .customerID = QStringLiteral("cust-demo-02"),
         .customerName = customer2,
         .packageID = QStringLiteral("period-comfort-pelvic"),
         .packageTitleKey = QStringLiteral("packages.item.pelvic.title"),
         .totalSessions = 3,
         .completedSessions = 3,
         .status = OrderStatus::completed,
         .priceDisplay = QStringLiteral("1.150.000 ₫ (Mẫu)"),
         .updatedAt = at(now, -3, 16, 0),
         .isExample = true},
    };

    // Instructions and follow-up logs are built by position, not by field name, so these
    // initialisers must keep the member order of their types. Plan 1 prepares for tomorrow's
    // appointment and plan 2 follows the completed one.
    db.carePlans = {
        {.id = QStringLiteral("care-demo-01"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .relatedOrderID = QStringLiteral("ord-demo-01"),
         .relatedAppointmentID = QStringLiteral("appt-demo-01"),
         .title = QStringLiteral("Chuẩn bị trước buổi cân bằng chu kỳ (Mẫu)"),
         .phase = CarePhase::preTreatment,
         .instructions = {{QStringLiteral("ci-1"), QStringLiteral("Mặc quần áo rộng, thoải mái khi đến phòng khám"), true},
                          {QStringLiteral("ci-2"),
                           QStringLiteral("Uống đủ nước, không dùng cà phê đậm trong 2 giờ trước lịch hẹn"), false},
                          {QStringLiteral("ci-3"), QStringLiteral("Ghi lại những câu hỏi muốn trao đổi với chuyên viên"),
                           false}},
         .followUpLogs = {{QStringLiteral("cl-1"), specialist, ClinicRole::staffClinical,
                           QStringLiteral("Đã gửi hướng dẫn chuẩn bị cho buổi 4 qua ứng dụng (Mẫu)."),
                           at(now, -1, 17, 0)}},
         .isExample = true},
        {.id = QStringLiteral("care-demo-02"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .relatedOrderID = QStringLiteral("ord-demo-01"),
         .relatedAppointmentID = QStringLiteral("appt-demo-03"),
         .title = QStringLiteral("Chăm sóc sau buổi khám tại LUMÁE (Mẫu)"),
         .phase = CarePhase::postTreatment,
         .instructions = {{QStringLiteral("ci-4"), QStringLiteral("Nghỉ ngơi nhẹ nhàng vào ngày sau dịch vụ"), true},
                          {QStringLiteral("ci-5"),
                           QStringLiteral("Vệ sinh nhẹ nhàng, tránh sản phẩm có mùi hương mạnh trong 48 giờ"), true},
                          {QStringLiteral("ci-6"),
                           QStringLiteral("Cập nhật trạng thái hằng ngày nếu thấy khó chịu bất thường"), false}},
         .followUpLogs = {{QStringLiteral("cl-2"), receptionist, ClinicRole::staffReception,
                           QStringLiteral("Khách hàng thấy dễ chịu sau 24 giờ, không có dấu hiệu bất thường (Mẫu)."),
                           at(now, -11, 10, 0)}},
         .isExample = true},
    };

    // The holiday reminder has no customer, so both customer optionals are nullopt and neither key
    // is written. The first title is filled in with `arg` from the shared customer name.
    db.reminders = {
        {.id = QStringLiteral("rem-demo-01"),
         .customerID = QStringLiteral("cust-demo-02"),
         .customerName = customer2,
         .kind = ClinicReminderKind::postAppointment,
         .title = QStringLiteral("Gọi hỏi thăm ngày 3 sau lịch hẹn – %1").arg(customer2),
         .detail = QStringLiteral("Hỏi cảm nhận của chị sau buổi chăm sóc vùng chậu và gợi ý đặt buổi tiếp theo."),
         .dueDate = at(now, 0, 16, 0),
         .completed = false,
         .isExample = true},
        {.id = QStringLiteral("rem-demo-02"),
         .customerID = QStringLiteral("cust-demo-01"),
         .customerName = customer1,
         .kind = ClinicReminderKind::birthday,
         .title = QStringLiteral("Sinh nhật Nguyễn Thu Hà – 05/12 (Mẫu)"),
         .detail = QStringLiteral("Gửi thiệp chúc mừng và ưu đãi chăm sóc tháng sinh nhật của LUMÁE."),
         .dueDate = at(now, 8, 9, 0),
         .completed = false,
         .isExample = true},
        {.id = QStringLiteral("rem-demo-03"),
         .customerID = std::nullopt,
         .customerName = std::nullopt,
         .kind = ClinicReminderKind::holiday,
         .title = QStringLiteral("Chiến dịch tri ân Quốc tế Phụ nữ 8/3 (Mẫu)"),
         .detail = QStringLiteral("Chuẩn bị lời chúc và quà tặng cho khách hàng thân thiết; dùng cả cho lịch "
                                  "Tết Nguyên đán và ngày 20/10."),
         .dueDate = at(now, 25, 9, 0),
         .completed = false,
         .isExample = true},
    };

    // Every collection is filled and every record is flagged `isExample`, so demo data can be told
    // apart from real entries.
    return db;
}

} // namespace vessora::clinic
