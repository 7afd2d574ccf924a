<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name></name>
    <message id="calendar.stats.cycle_length">
        <source>Độ dài chu kỳ</source>
        <translation>Độ dài chu kỳ</translation>
    </message>
    <message id="calendar.stats.days_value">
        <source>%1 ngày</source>
        <translation>%1 ngày</translation>
    </message>
    <message id="calendar.stats.next_period">
        <source>Kỳ kinh tới</source>
        <translation>Kỳ kinh tới</translation>
    </message>
    <message id="calendar.stats.period_length">
        <source>Số ngày hành kinh</source>
        <translation>Số ngày hành kinh</translation>
    </message>
    <message id="clinic.appt.status.cancelled">
        <source>Đã hủy</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="clinic.appt.status.completed">
        <source>Đã hoàn thành</source>
        <translation>Đã hoàn thành</translation>
    </message>
    <message id="clinic.appt.status.confirmed">
        <source>Đã xác nhận</source>
        <translation>Đã xác nhận</translation>
    </message>
    <message id="clinic.appt.status.pending">
        <source>Chờ xác nhận</source>
        <translation>Chờ xác nhận</translation>
    </message>
    <message id="clinic.appt.status.rescheduled">
        <source>Đã dời lịch</source>
        <translation>Đã dời lịch</translation>
    </message>
    <message id="clinic.crm.status.checked_in">
        <source>Đã đến</source>
        <translation>Đã đến</translation>
    </message>
    <message id="clinic.crm.status.follow_up">
        <source>Cần theo dõi</source>
        <translation>Cần theo dõi</translation>
    </message>
    <message id="clinic.crm.status.in_service">
        <source>Đang điều trị</source>
        <translation>Đang điều trị</translation>
    </message>
    <message id="clinic.crm.status.inactive">
        <source>Ngừng hoạt động</source>
        <translation>Ngừng hoạt động</translation>
    </message>
    <message id="clinic.crm.status.new">
        <source>Mới</source>
        <translation>Mới</translation>
    </message>
    <message id="clinic.crm.status.pre_registered">
        <source>Đã đăng ký trước</source>
        <translation>Đã đăng ký trước</translation>
    </message>
    <message id="clinic.order.status.cancelled">
        <source>Đã hủy</source>
        <translation>Đã hủy</translation>
    </message>
    <message id="clinic.order.status.completed">
        <source>Hoàn thành</source>
        <translation>Hoàn thành</translation>
    </message>
    <message id="clinic.order.status.confirmed_paid">
        <source>Đã thanh toán</source>
        <translation>Đã thanh toán</translation>
    </message>
    <message id="clinic.order.status.in_progress">
        <source>Đang thực hiện</source>
        <translation>Đang thực hiện</translation>
    </message>
    <message id="clinic.order.status.pending">
        <source>Chờ xử lý</source>
        <translation>Chờ xử lý</translation>
    </message>
    <message id="clinic.prereg.status.converted_to_booking">
        <source>Đã chuyển thành lịch hẹn</source>
        <translation>Đã chuyển thành lịch hẹn</translation>
    </message>
    <message id="clinic.prereg.status.reviewed">
        <source>Đã xem xét</source>
        <translation>Đã xem xét</translation>
    </message>
    <message id="clinic.prereg.status.submitted">
        <source>Đã gửi</source>
        <translation>Đã gửi</translation>
    </message>
    <message id="clinic.reminder.kind.birthday">
        <source>Sinh nhật</source>
        <translation>Sinh nhật</translation>
    </message>
    <message id="clinic.reminder.kind.holiday">
        <source>Ngày lễ</source>
        <translation>Ngày lễ</translation>
    </message>
    <message id="clinic.reminder.kind.post_appointment">
        <source>Sau lịch hẹn</source>
        <translation>Sau lịch hẹn</translation>
    </message>
    <message id="clinic.reminder.notif_denied">
        <source>Chưa thể đặt thông báo. Hãy cho phép thông báo trong Cài đặt.</source>
        <translation>Chưa thể đặt thông báo. Hãy cho phép thông báo trong Cài đặt.</translation>
    </message>
    <message id="clinic.reminder.notif_scheduled">
        <source>Đã đặt thông báo nhắc việc.</source>
        <translation>Đã đặt thông báo nhắc việc.</translation>
    </message>
    <message id="clinic.role.customer.desc">
        <source>Đặt lịch, trò chuyện và theo dõi liệu trình của mình.</source>
        <translation>Đặt lịch, trò chuyện và theo dõi liệu trình của mình.</translation>
    </message>
    <message id="clinic.role.customer.title">
        <source>Khách hàng</source>
        <translation>Khách hàng</translation>
    </message>
    <message id="clinic.role.guest.desc">
        <source>Chưa đăng nhập, chỉ xem thông tin chung.</source>
        <translation>Chưa đăng nhập, chỉ xem thông tin chung.</translation>
    </message>
    <message id="clinic.role.guest.title">
        <source>Khách</source>
        <translation>Khách</translation>
    </message>
    <message id="clinic.role.manager.desc">
        <source>Xem toàn bộ hoạt động của phòng khám.</source>
        <translation>Xem toàn bộ hoạt động của phòng khám.</translation>
    </message>
    <message id="clinic.role.manager.title">
        <source>Quản lý</source>
        <translation>Quản lý</translation>
    </message>
    <message id="clinic.role.staff_clinical.desc">
        <source>Theo dõi chăm sóc trước và sau điều trị.</source>
        <translation>Theo dõi chăm sóc trước và sau điều trị.</translation>
    </message>
    <message id="clinic.role.staff_clinical.title">
        <source>Chuyên môn</source>
        <translation>Chuyên môn</translation>
    </message>
    <message id="clinic.role.staff_reception.desc">
        <source>Quản lý lịch hẹn, khách hàng và hộp thư hỗ trợ.</source>
        <translation>Quản lý lịch hẹn, khách hàng và hộp thư hỗ trợ.</translation>
    </message>
    <message id="clinic.role.staff_reception.title">
        <source>Lễ tân</source>
        <translation>Lễ tân</translation>
    </message>
    <message id="common.back">
        <source>Quay lại</source>
        <translation>Quay lại</translation>
    </message>
    <message id="common.done">
        <source>Xong</source>
        <translation>Xong</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="diagnostics.collector_note">
        <source>Báo cáo chỉ gồm mã sự kiện, phiên bản ứng dụng và hệ điều hành; nội dung nhật ký không bao giờ được gửi đi.</source>
        <translation>Báo cáo chỉ gồm mã sự kiện, phiên bản ứng dụng và hệ điều hành; nội dung nhật ký không bao giờ được gửi đi.</translation>
    </message>
    <message id="diagnostics.collector_url">
        <source>Địa chỉ máy chủ (https://…)</source>
        <translation>Địa chỉ máy chủ (https://…)</translation>
    </message>
    <message id="diagnostics.interrupted_note">
        <source>“previousSessionInterrupted” nghĩa là lần trước ứng dụng đã bị đóng đột ngột khi đang mở.</source>
        <translation>“previousSessionInterrupted” nghĩa là lần trước ứng dụng đã bị đóng đột ngột khi đang mở.</translation>
    </message>
    <message id="diagnostics.preview_format">
        <source>Phiên bản: %1
Hệ điều hành: %2
Mã sự kiện: %3</source>
        <translation>Phiên bản: %1
Hệ điều hành: %2
Mã sự kiện: %3</translation>
    </message>
    <message id="diagnostics.result.idle">
        <source>Chưa gửi báo cáo chẩn đoán nào.</source>
        <translation>Chưa gửi báo cáo chẩn đoán nào.</translation>
    </message>
    <message id="diagnostics.result.invalid_scheme">
        <source>Không dùng được địa chỉ này. Hãy nhập một địa chỉ https, không kèm tên người dùng, truy vấn hay phân đoạn.</source>
        <translation>Không dùng được địa chỉ này. Hãy nhập một địa chỉ https, không kèm tên người dùng, truy vấn hay phân đoạn.</translation>
    </message>
    <message id="diagnostics.result.invalid_url">
        <source>Không tạo được địa chỉ gửi từ nội dung bạn đã nhập.</source>
        <translation>Không tạo được địa chỉ gửi từ nội dung bạn đã nhập.</translation>
    </message>
    <message id="diagnostics.result.rejected">
        <source>Máy chủ đã từ chối báo cáo. Hãy kiểm tra địa chỉ rồi thử lại.</source>
        <translation>Máy chủ đã từ chối báo cáo. Hãy kiểm tra địa chỉ rồi thử lại.</translation>
    </message>
    <message id="diagnostics.result.sent">
        <source>Đã gửi báo cáo chẩn đoán. Cảm ơn bạn!</source>
        <translation>Đã gửi báo cáo chẩn đoán. Cảm ơn bạn!</translation>
    </message>
    <message id="diagnostics.result.unavailable">
        <source>Không kết nối được tới máy chủ. Hãy kiểm tra mạng rồi thử lại.</source>
        <translation>Không kết nối được tới máy chủ. Hãy kiểm tra mạng rồi thử lại.</translation>
    </message>
    <message id="diagnostics.section.collector">
        <source>Máy chủ nhận báo cáo</source>
        <translation>Máy chủ nhận báo cáo</translation>
    </message>
    <message id="diagnostics.section.preview">
        <source>Nội dung sẽ gửi</source>
        <translation>Nội dung sẽ gửi</translation>
    </message>
    <message id="diagnostics.send">
        <source>Gửi báo cáo chẩn đoán</source>
        <translation>Gửi báo cáo chẩn đoán</translation>
    </message>
    <message id="diagnostics.sending">
        <source>Đang gửi…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message id="diagnostics.title">
        <source>Chẩn đoán</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message id="error.configure_pin">
        <source>Không đặt được mã PIN. Mã PIN phải gồm đúng 6 chữ số.</source>
        <translation>Không đặt được mã PIN. Mã PIN phải gồm đúng 6 chữ số.</translation>
    </message>
    <message id="error.onboarding_pin">
        <source>Không lưu được mã PIN. Hãy thử lại hoặc tiếp tục mà không đặt PIN.</source>
        <translation>Không lưu được mã PIN. Hãy thử lại hoặc tiếp tục mà không đặt PIN.</translation>
    </message>
    <message id="error.pin_mismatch">
        <source>Mã PIN không đúng.</source>
        <translation>Mã PIN không đúng.</translation>
    </message>
    <message id="error.pin_rate_limit">
        <source>Bạn đã nhập sai quá nhiều lần. Vui lòng đợi một phút rồi thử lại.</source>
        <translation>Bạn đã nhập sai quá nhiều lần. Vui lòng đợi một phút rồi thử lại.</translation>
    </message>
    <message id="error.pin_unavailable">
        <source>Hiện chưa kiểm tra được mã PIN. Vui lòng thử lại.</source>
        <translation>Hiện chưa kiểm tra được mã PIN. Vui lòng thử lại.</translation>
    </message>
    <message id="error.vault_open">
        <source>Không mở được nhật ký đã mã hoá trên thiết bị này. Dữ liệu của bạn vẫn được giữ nguyên.</source>
        <translation>Không mở được nhật ký đã mã hoá trên thiết bị này. Dữ liệu của bạn vẫn được giữ nguyên.</translation>
    </message>
    <message id="error.vault_save">
        <source>Không lưu được thay đổi vào nhật ký. Vui lòng thử lại.</source>
        <translation>Không lưu được thay đổi vào nhật ký. Vui lòng thử lại.</translation>
    </message>
    <message id="flow.Heavy">
        <source>Nhiều</source>
        <translation>Nhiều</translation>
    </message>
    <message id="flow.Light">
        <source>Ít</source>
        <translation>Ít</translation>
    </message>
    <message id="flow.Medium">
        <source>Vừa</source>
        <translation>Vừa</translation>
    </message>
    <message id="flow.Spotting">
        <source>Lấm tấm</source>
        <translation>Lấm tấm</translation>
    </message>
    <message id="gallery.badge">
        <source>Hệ thiết kế</source>
        <translation>Hệ thiết kế</translation>
    </message>
    <message id="gallery.nav_title">
        <source>Thư viện thành phần</source>
        <translation>Thư viện thành phần</translation>
    </message>
    <message id="gallery.section.calendar">
        <source>Lịch</source>
        <translation>Lịch</translation>
    </message>
    <message id="gallery.section.chips">
        <source>Chip lựa chọn</source>
        <translation>Chip lựa chọn</translation>
    </message>
    <message id="gallery.section.editorial">
        <source>Thẻ giới thiệu</source>
        <translation>Thẻ giới thiệu</translation>
    </message>
    <message id="gallery.section.pills">
        <source>Nút và nhãn</source>
        <translation>Nút và nhãn</translation>
    </message>
    <message id="gallery.section.ring">
        <source>Vòng chu kỳ</source>
        <translation>Vòng chu kỳ</translation>
    </message>
    <message id="gallery.section.round_buttons">
        <source>Nút tròn</source>
        <translation>Nút tròn</translation>
    </message>
    <message id="gallery.section.tabbar">
        <source>Thanh điều hướng</source>
        <translation>Thanh điều hướng</translation>
    </message>
    <message id="gallery.subtitle">
        <source>Mọi thành phần dùng chung, với dữ liệu mẫu. Chạm vào các mẫu để thử trạng thái được chọn.</source>
        <translation>Mọi thành phần dùng chung, với dữ liệu mẫu. Chạm vào các mẫu để thử trạng thái được chọn.</translation>
    </message>
    <message id="gallery.title">
        <source>Ngôn ngữ thiết kế LUMÁE</source>
        <translation>Ngôn ngữ thiết kế LUMÁE</translation>
    </message>
    <message id="lock.a11y.pin_hint">
        <source>Nhập đủ 6 ký tự để bật nút Mở khoá.</source>
        <translation>Nhập đủ 6 ký tự để bật nút Mở khoá.</translation>
    </message>
    <message id="lock.footer">
        <source>Nhật ký được mã hoá và chỉ lưu trên thiết bị này.</source>
        <translation>Nhật ký được mã hoá và chỉ lưu trên thiết bị này.</translation>
    </message>
    <message id="lock.pin_placeholder">
        <source>Mã PIN 6 số</source>
        <translation>Mã PIN 6 số</translation>
    </message>
    <message id="lock.subtitle">
        <source>Nhập mã PIN 6 số để mở nhật ký của bạn.</source>
        <translation>Nhập mã PIN 6 số để mở nhật ký của bạn.</translation>
    </message>
    <message id="lock.title">
        <source>Nhật ký đang khoá</source>
        <translation>Nhật ký đang khoá</translation>
    </message>
    <message id="lock.unlock">
        <source>Mở khoá</source>
        <translation>Mở khoá</translation>
    </message>
    <message id="log.save_checkin">
        <source>Lưu ghi nhận</source>
        <translation>Lưu ghi nhận</translation>
    </message>
    <message id="log.tag.body">
        <source>Cơ thể</source>
        <translation>Cơ thể</translation>
    </message>
    <message id="log.tag.feel">
        <source>Cảm xúc</source>
        <translation>Cảm xúc</translation>
    </message>
    <message id="log.tag.period">
        <source>Kỳ kinh</source>
        <translation>Kỳ kinh</translation>
    </message>
    <message id="notification.checkin_body">
        <source>Dành một phút ghi lại hôm nay của bạn nhé.</source>
        <translation>Dành một phút ghi lại hôm nay của bạn nhé.</translation>
    </message>
    <message id="notification.period_discreet">
        <source>Nhắc nhẹ: hãy chuẩn bị sẵn cho vài ngày tới nhé.</source>
        <translation>Nhắc nhẹ: hãy chuẩn bị sẵn cho vài ngày tới nhé.</translation>
    </message>
    <message id="notification.period_explicit">
        <source>Kỳ kinh tiếp theo dự kiến bắt đầu trong khoảng 2 ngày nữa.</source>
        <translation>Kỳ kinh tiếp theo dự kiến bắt đầu trong khoảng 2 ngày nữa.</translation>
    </message>
    <message id="notification.pill_discreet">
        <source>Đến giờ cho thói quen hằng ngày của bạn rồi.</source>
        <translation>Đến giờ cho thói quen hằng ngày của bạn rồi.</translation>
    </message>
    <message id="notification.pill_explicit">
        <source>Đến giờ uống thuốc tránh thai rồi.</source>
        <translation>Đến giờ uống thuốc tránh thai rồi.</translation>
    </message>
    <message id="packages.category.balance">
        <source>Cân bằng</source>
        <translation>Cân bằng</translation>
    </message>
    <message id="packages.category.consultation">
        <source>Tư vấn</source>
        <translation>Tư vấn</translation>
    </message>
    <message id="packages.category.recovery">
        <source>Phục hồi</source>
        <translation>Phục hồi</translation>
    </message>
    <message id="packages.category.screening">
        <source>Tầm soát</source>
        <translation>Tầm soát</translation>
    </message>
    <message id="packages.item.consult.audience">
        <source>Phù hợp khi bạn chưa biết nên bắt đầu từ gói nào.</source>
        <translation>Phù hợp khi bạn chưa biết nên bắt đầu từ gói nào.</translation>
    </message>
    <message id="packages.item.consult.duration">
        <source>30 phút</source>
        <translation>30 phút</translation>
    </message>
    <message id="packages.item.consult.h1">
        <source>Trò chuyện riêng với chuyên viên</source>
        <translation>Trò chuyện riêng với chuyên viên</translation>
    </message>
    <message id="packages.item.consult.h2">
        <source>Kế hoạch chăm sóc cá nhân</source>
        <translation>Kế hoạch chăm sóc cá nhân</translation>
    </message>
    <message id="packages.item.consult.h3">
        <source>Gợi ý gói dịch vụ phù hợp</source>
        <translation>Gợi ý gói dịch vụ phù hợp</translation>
    </message>
    <message id="packages.item.consult.price">
        <source>Từ 350.000 ₫</source>
        <translation>Từ 350.000 ₫</translation>
    </message>
    <message id="packages.item.consult.summary">
        <source>Buổi tư vấn 1:1 để xây dựng kế hoạch chăm sóc riêng cho bạn.</source>
        <translation>Buổi tư vấn 1:1 để xây dựng kế hoạch chăm sóc riêng cho bạn.</translation>
    </message>
    <message id="packages.item.consult.title">
        <source>Tư vấn chăm sóc cá nhân</source>
        <translation>Tư vấn chăm sóc cá nhân</translation>
    </message>
    <message id="packages.item.essential.audience">
        <source>Phù hợp khi bạn muốn khám định kỳ hoặc khám lần đầu.</source>
        <translation>Phù hợp khi bạn muốn khám định kỳ hoặc khám lần đầu.</translation>
    </message>
    <message id="packages.item.essential.duration">
        <source>45 phút</source>
        <translation>45 phút</translation>
    </message>
    <message id="packages.item.essential.h1">
        <source>Khám lâm sàng cùng bác sĩ</source>
        <translation>Khám lâm sàng cùng bác sĩ</translation>
    </message>
    <message id="packages.item.essential.h2">
        <source>Giải thích kết quả ngay trong buổi khám</source>
        <translation>Giải thích kết quả ngay trong buổi khám</translation>
    </message>
    <message id="packages.item.essential.h3">
        <source>Gợi ý lịch theo dõi tiếp theo</source>
        <translation>Gợi ý lịch theo dõi tiếp theo</translation>
    </message>
    <message id="packages.item.essential.price">
        <source>Từ 650.000 ₫</source>
        <translation>Từ 650.000 ₫</translation>
    </message>
    <message id="packages.item.essential.summary">
        <source>Khám tổng quát sức khỏe phụ khoa và trao đổi riêng với bác sĩ.</source>
        <translation>Khám tổng quát sức khỏe phụ khoa và trao đổi riêng với bác sĩ.</translation>
    </message>
    <message id="packages.item.essential.title">
        <source>Khám phụ khoa cơ bản</source>
        <translation>Khám phụ khoa cơ bản</translation>
    </message>
    <message id="packages.item.hormone.audience">
        <source>Dành cho chu kỳ không đều hoặc hay thay đổi.</source>
        <translation>Dành cho chu kỳ không đều hoặc hay thay đổi.</translation>
    </message>
    <message id="packages.item.hormone.duration">
        <source>5 buổi · 60 phút mỗi buổi</source>
        <translation>5 buổi · 60 phút mỗi buổi</translation>
    </message>
    <message id="packages.item.hormone.h1">
        <source>Đánh giá chu kỳ cá nhân</source>
        <translation>Đánh giá chu kỳ cá nhân</translation>
    </message>
    <message id="packages.item.hormone.h2">
        <source>Chuyên viên theo dõi sau mỗi buổi</source>
        <translation>Chuyên viên theo dõi sau mỗi buổi</translation>
    </message>
    <message id="packages.item.hormone.h3">
        <source>Kế hoạch sinh hoạt phù hợp với bạn</source>
        <translation>Kế hoạch sinh hoạt phù hợp với bạn</translation>
    </message>
    <message id="packages.item.hormone.price">
        <source>Từ 1.450.000 ₫</source>
        <translation>Từ 1.450.000 ₫</translation>
    </message>
    <message id="packages.item.hormone.summary">
        <source>Liệu trình 5 buổi giúp bạn hiểu và ổn định nhịp chu kỳ.</source>
        <translation>Liệu trình 5 buổi giúp bạn hiểu và ổn định nhịp chu kỳ.</translation>
    </message>
    <message id="packages.item.hormone.title">
        <source>Cân bằng chu kỳ &amp; nội tiết</source>
        <translation>Cân bằng chu kỳ &amp; nội tiết</translation>
    </message>
    <message id="packages.item.pelvic.audience">
        <source>Dành cho người hay đau bụng kinh hoặc căng tức vùng chậu.</source>
        <translation>Dành cho người hay đau bụng kinh hoặc căng tức vùng chậu.</translation>
    </message>
    <message id="packages.item.pelvic.duration">
        <source>3 buổi · 50 phút mỗi buổi</source>
        <translation>3 buổi · 50 phút mỗi buổi</translation>
    </message>
    <message id="packages.item.pelvic.h1">
        <source>Phòng riêng yên tĩnh</source>
        <translation>Phòng riêng yên tĩnh</translation>
    </message>
    <message id="packages.item.pelvic.h2">
        <source>Kỹ thuật thư giãn vùng chậu</source>
        <translation>Kỹ thuật thư giãn vùng chậu</translation>
    </message>
    <message id="packages.item.pelvic.h3">
        <source>Hướng dẫn tự chăm sóc tại nhà</source>
        <translation>Hướng dẫn tự chăm sóc tại nhà</translation>
    </message>
    <message id="packages.item.pelvic.price">
        <source>Từ 1.150.000 ₫</source>
        <translation>Từ 1.150.000 ₫</translation>
    </message>
    <message id="packages.item.pelvic.summary">
        <source>Chăm sóc nhẹ nhàng giúp giảm khó chịu trong kỳ kinh.</source>
        <translation>Chăm sóc nhẹ nhàng giúp giảm khó chịu trong kỳ kinh.</translation>
    </message>
    <message id="packages.item.pelvic.title">
        <source>Chăm sóc vùng chậu, dịu kỳ kinh</source>
        <translation>Chăm sóc vùng chậu, dịu kỳ kinh</translation>
    </message>
    <message id="reminder.status_default">
        <source>Chưa lên lịch nhắc nhở nào.</source>
        <translation>Chưa lên lịch nhắc nhở nào.</translation>
    </message>
    <message id="reminder.status_disabled">
        <source>Thông báo đang bị tắt. Hãy cho phép ứng dụng gửi thông báo để nhận nhắc nhở.</source>
        <translation>Thông báo đang bị tắt. Hãy cho phép ứng dụng gửi thông báo để nhận nhắc nhở.</translation>
    </message>
    <message id="reminder.status_failed">
        <source>Không thể lên lịch nhắc nhở. Vui lòng thử lại.</source>
        <translation>Không thể lên lịch nhắc nhở. Vui lòng thử lại.</translation>
    </message>
    <message id="reminder.status_off">
        <source>Chưa bật nhắc nhở nào.</source>
        <translation>Chưa bật nhắc nhở nào.</translation>
    </message>
    <message id="reminder.status_scheduled">
        <source>Đã lên lịch nhắc nhở.</source>
        <translation>Đã lên lịch nhắc nhở.</translation>
    </message>
    <message id="root.placeholder">
        <source>Nhật ký của bạn đang được chuẩn bị.</source>
        <translation>Nhật ký của bạn đang được chuẩn bị.</translation>
    </message>
    <message id="staff.metric.active_appts">
        <source>Lịch hẹn đang mở</source>
        <translation>Lịch hẹn đang mở</translation>
    </message>
    <message id="staff.metric.unread_chat">
        <source>Tin nhắn chưa đọc</source>
        <translation>Tin nhắn chưa đọc</translation>
    </message>
    <message id="tab.calendar">
        <source>Lịch</source>
        <translation>Lịch</translation>
    </message>
    <message id="tab.history">
        <source>Lịch sử</source>
        <translation>Lịch sử</translation>
    </message>
    <message id="tab.settings">
        <source>Cài đặt</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="tab.today">
        <source>Hôm nay</source>
        <translation>Hôm nay</translation>
    </message>
    <message id="tag.Acne">
        <source>Mụn</source>
        <translation>Mụn</translation>
    </message>
    <message id="tag.Anxious">
        <source>Lo âu</source>
        <translation>Lo âu</translation>
    </message>
    <message id="tag.Bloating">
        <source>Đầy hơi</source>
        <translation>Đầy hơi</translation>
    </message>
    <message id="tag.Calm">
        <source>Bình yên</source>
        <translation>Bình yên</translation>
    </message>
    <message id="tag.Cramps">
        <source>Đau bụng</source>
        <translation>Đau bụng</translation>
    </message>
    <message id="tag.Fatigue">
        <source>Mệt mỏi</source>
        <translation>Mệt mỏi</translation>
    </message>
    <message id="tag.Glowing">
        <source>Rạng rỡ</source>
        <translation>Rạng rỡ</translation>
    </message>
    <message id="tag.Happy">
        <source>Vui vẻ</source>
        <translation>Vui vẻ</translation>
    </message>
    <message id="tag.Headache">
        <source>Đau đầu</source>
        <translation>Đau đầu</translation>
    </message>
    <message id="tag.Irritable">
        <source>Cáu kỉnh</source>
        <translation>Cáu kỉnh</translation>
    </message>
    <message id="tag.Tender breasts">
        <source>Căng ngực</source>
        <translation>Căng ngực</translation>
    </message>
    <message id="today.day_number">
        <source>Ngày %1</source>
        <translation>Ngày %1</translation>
    </message>
    <message id="today.log_today">
        <source>Ghi nhận hôm nay</source>
        <translation>Ghi nhận hôm nay</translation>
    </message>
    <message id="today.of_your_cycle">
        <source>của chu kỳ</source>
        <translation>của chu kỳ</translation>
    </message>
    <message id="unavailable.a11y.report_hint">
        <source>Mở màn hình chẩn đoán.</source>
        <translation>Mở màn hình chẩn đoán.</translation>
    </message>
    <message id="unavailable.description">
        <source>Không thể mở nhật ký đã mã hoá trên thiết bị này. Dữ liệu của bạn không bị thay đổi hay xoá; hãy thử mở lại ứng dụng.</source>
        <translation>Không thể mở nhật ký đã mã hoá trên thiết bị này. Dữ liệu của bạn không bị thay đổi hay xoá; hãy thử mở lại ứng dụng.</translation>
    </message>
    <message id="unavailable.report">
        <source>Gửi báo cáo chẩn đoán</source>
        <translation>Gửi báo cáo chẩn đoán</translation>
    </message>
    <message id="unavailable.title">
        <source>Không mở được nhật ký</source>
        <translation>Không mở được nhật ký</translation>
    </message>
    <message id="update.a11y.dismiss">
        <source>Ẩn thông báo cập nhật</source>
        <translation>Ẩn thông báo cập nhật</translation>
    </message>
    <message id="update.banner.button">
        <source>Cập nhật ngay</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message id="update.banner.title">
        <source>Đã có bản cập nhật mới</source>
        <translation>Đã có bản cập nhật mới</translation>
    </message>
    <message id="update.banner.version_arrow">
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message id="wellness.disclaimer">
        <source>LUMÁE giúp bạn theo dõi sức khoẻ, không thay thế chẩn đoán hay lời khuyên của bác sĩ.</source>
        <translation>LUMÁE giúp bạn theo dõi sức khoẻ, không thay thế chẩn đoán hay lời khuyên của bác sĩ.</translation>
    </message>
</context>
</TS>
