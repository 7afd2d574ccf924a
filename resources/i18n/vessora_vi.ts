<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name></name>
    <message id="a11y.decrease">
        <source>Giảm</source>
        <translation>Giảm</translation>
    </message>
    <message id="a11y.increase">
        <source>Tăng</source>
        <translation>Tăng</translation>
    </message>
    <message id="a11y.main_tabs">
        <source>Các mục chính</source>
        <translation>Các mục chính</translation>
    </message>
    <message id="a11y.not_selected">
        <source>Chưa chọn</source>
        <translation>Chưa chọn</translation>
    </message>
    <message id="a11y.scroll_page">
        <source>Cuộn trang</source>
        <translation>Cuộn trang</translation>
    </message>
    <message id="a11y.scroll_text">
        <source>Cuộn văn bản</source>
        <translation>Cuộn văn bản</translation>
    </message>
    <message id="a11y.selected">
        <source>Đã chọn</source>
        <translation>Đã chọn</translation>
    </message>
    <message id="a11y.today">
        <source>Hôm nay</source>
        <translation>Hôm nay</translation>
    </message>
    <message id="a11y.value_pair">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="brand.tagline">
        <source>NHẬT KÝ CHU KỲ RIÊNG TƯ</source>
        <translation>NHẬT KÝ CHU KỲ RIÊNG TƯ</translation>
    </message>
    <message id="calendar.a11y.logged">
        <source>, đã ghi ngày hành kinh</source>
        <translation>, đã ghi ngày hành kinh</translation>
    </message>
    <message id="calendar.a11y.next_month">
        <source>Tháng sau</source>
        <translation>Tháng sau</translation>
    </message>
    <message id="calendar.a11y.observed">
        <source>, có ghi chép trong ngày</source>
        <translation>, có ghi chép trong ngày</translation>
    </message>
    <message id="calendar.a11y.predicted">
        <source>, dự đoán có kinh</source>
        <translation>, dự đoán có kinh</translation>
    </message>
    <message id="calendar.a11y.prev_month">
        <source>Tháng trước</source>
        <translation>Tháng trước</translation>
    </message>
    <message id="calendar.earlier_months">
        <source>Xem các tháng trước</source>
        <translation>Xem các tháng trước</translation>
    </message>
    <message id="calendar.edit_daily_log">
        <source>Ghi nhật ký ngày</source>
        <translation>Ghi nhật ký ngày</translation>
    </message>
    <message id="calendar.edit_period_dates">
        <source>Sửa ngày hành kinh</source>
        <translation>Sửa ngày hành kinh</translation>
    </message>
    <message id="calendar.later_months">
        <source>Xem các tháng sau</source>
        <translation>Xem các tháng sau</translation>
    </message>
    <message id="calendar.legend.short_fertile">
        <source>Dễ thụ thai</source>
        <translation>Dễ thụ thai</translation>
    </message>
    <message id="calendar.legend.short_note">
        <source>Ghi chép</source>
        <translation>Ghi chép</translation>
    </message>
    <message id="calendar.legend.short_period">
        <source>Kỳ kinh</source>
        <translation>Kỳ kinh</translation>
    </message>
    <message id="calendar.legend.short_predicted">
        <source>Dự đoán</source>
        <translation>Dự đoán</translation>
    </message>
    <message id="calendar.no_checkin">
        <source>Chưa có ghi chép cho ngày này.</source>
        <translation>Chưa có ghi chép cho ngày này.</translation>
    </message>
    <message id="calendar.period_logged">
        <source>Đã ghi kỳ kinh</source>
        <translation>Đã ghi kỳ kinh</translation>
    </message>
    <message id="calendar.stats.cycle_length">
        <source>Độ dài chu kỳ</source>
        <translation>Độ dài chu kỳ</translation>
    </message>
    <message id="calendar.stats.days_value" numerus="yes">
        <source>%1 ngày</source>
        <translation>
            <numerusform>%1 ngày</numerusform>
        </translation>
    </message>
    <message id="calendar.stats.next_approx">
        <source>khoảng %1</source>
        <translation>khoảng %1</translation>
    </message>
    <message id="calendar.stats.next_period">
        <source>Kỳ kinh tới</source>
        <translation>Kỳ kinh tới</translation>
    </message>
    <message id="calendar.stats.none">
        <source>Chưa đủ dữ liệu</source>
        <translation>Chưa đủ dữ liệu</translation>
    </message>
    <message id="calendar.stats.period_length">
        <source>Số ngày hành kinh</source>
        <translation>Số ngày hành kinh</translation>
    </message>
    <message id="calendar.today_btn">
        <source>Hôm nay</source>
        <translation>Hôm nay</translation>
    </message>
    <message id="category.Discharge">
        <source>Dịch tiết</source>
        <translation>Dịch tiết</translation>
    </message>
    <message id="category.Intimacy">
        <source>Chuyện gối chăn</source>
        <translation>Chuyện gối chăn</translation>
    </message>
    <message id="category.Mood">
        <source>Tâm trạng</source>
        <translation>Tâm trạng</translation>
    </message>
    <message id="category.Physical">
        <source>Cơ thể</source>
        <translation>Cơ thể</translation>
    </message>
    <message id="category.Pill">
        <source>Thuốc tránh thai</source>
        <translation>Thuốc tránh thai</translation>
    </message>
    <message id="clinic.appt.a11y.segment">
        <source>Hiển thị lịch hẹn</source>
        <translation>Hiển thị lịch hẹn</translation>
    </message>
    <message id="clinic.appt.action.cancel">
        <source>Huỷ lịch hẹn</source>
        <translation>Huỷ lịch hẹn</translation>
    </message>
    <message id="clinic.appt.action.complete">
        <source>Hoàn tất</source>
        <translation>Hoàn tất</translation>
    </message>
    <message id="clinic.appt.action.confirm">
        <source>Xác nhận</source>
        <translation>Xác nhận</translation>
    </message>
    <message id="clinic.appt.action.reschedule">
        <source>Dời sang ngày sau</source>
        <translation>Dời sang ngày sau</translation>
    </message>
    <message id="clinic.appt.book_new">
        <source>Đặt lịch mới</source>
        <translation>Đặt lịch mới</translation>
    </message>
    <message id="clinic.appt.empty">
        <source>Chưa có lịch hẹn nào ở đây.</source>
        <translation>Chưa có lịch hẹn nào ở đây.</translation>
    </message>
    <message id="clinic.appt.nav_title">
        <source>Lịch hẹn</source>
        <translation>Lịch hẹn</translation>
    </message>
    <message id="clinic.appt.segment_past">
        <source>Đã qua</source>
        <translation>Đã qua</translation>
    </message>
    <message id="clinic.appt.segment_upcoming">
        <source>Sắp tới</source>
        <translation>Sắp tới</translation>
    </message>
    <message id="clinic.appt.staff_subtitle">
        <source>Xác nhận, dời hoặc hoàn tất các lịch hẹn của khách hàng.</source>
        <translation>Xác nhận, dời hoặc hoàn tất các lịch hẹn của khách hàng.</translation>
    </message>
    <message id="clinic.appt.staff_title">
        <source>Lịch hẹn của phòng khám</source>
        <translation>Lịch hẹn của phòng khám</translation>
    </message>
    <message id="clinic.appt.status.cancelled">
        <source>Đã huỷ</source>
        <translation>Đã huỷ</translation>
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
    <message id="clinic.appt.subtitle">
        <source>Theo dõi các buổi khám sắp tới và đã qua, huỷ lịch khi cần.</source>
        <translation>Theo dõi các buổi khám sắp tới và đã qua, huỷ lịch khi cần.</translation>
    </message>
    <message id="clinic.appt.title">
        <source>Lịch hẹn của bạn</source>
        <translation>Lịch hẹn của bạn</translation>
    </message>
    <message id="clinic.auth.error_generic">
        <source>Chưa thể đăng nhập lúc này. Vui lòng thử lại sau.</source>
        <translation>Chưa thể đăng nhập lúc này. Vui lòng thử lại sau.</translation>
    </message>
    <message id="clinic.auth.error_otp">
        <source>Mã xác thực không đúng. Hãy thử lại.</source>
        <translation>Mã xác thực không đúng. Hãy thử lại.</translation>
    </message>
    <message id="clinic.auth.error_phone">
        <source>Số điện thoại chưa đúng. Hãy nhập 10 hoặc 11 chữ số, bắt đầu bằng 0.</source>
        <translation>Số điện thoại chưa đúng. Hãy nhập 10 hoặc 11 chữ số, bắt đầu bằng 0.</translation>
    </message>
    <message id="clinic.auth.fill_demo_otp">
        <source>Điền mã dùng thử</source>
        <translation>Điền mã dùng thử</translation>
    </message>
    <message id="clinic.auth.mock_badge">
        <source>Bản thử nghiệm</source>
        <translation>Bản thử nghiệm</translation>
    </message>
    <message id="clinic.auth.mock_otp_body">
        <source>Bản này chạy trên dữ liệu mẫu trong máy, không gửi tin nhắn. Hãy dùng mã %1.</source>
        <translation>Bản này chạy trên dữ liệu mẫu trong máy, không gửi tin nhắn. Hãy dùng mã %1.</translation>
    </message>
    <message id="clinic.auth.mock_otp_title">
        <source>Mã dùng thử</source>
        <translation>Mã dùng thử</translation>
    </message>
    <message id="clinic.auth.name_label">
        <source>Tên hiển thị (tuỳ chọn)</source>
        <translation>Tên hiển thị (tuỳ chọn)</translation>
    </message>
    <message id="clinic.auth.name_placeholder">
        <source>Họ và tên</source>
        <translation>Họ và tên</translation>
    </message>
    <message id="clinic.auth.nav_title">
        <source>Đăng nhập phòng khám</source>
        <translation>Đăng nhập phòng khám</translation>
    </message>
    <message id="clinic.auth.otp_label">
        <source>Mã xác thực</source>
        <translation>Mã xác thực</translation>
    </message>
    <message id="clinic.auth.phone_label">
        <source>Số điện thoại</source>
        <translation>Số điện thoại</translation>
    </message>
    <message id="clinic.auth.phone_placeholder">
        <source>Ví dụ: 0909123456</source>
        <translation>Ví dụ: 0909123456</translation>
    </message>
    <message id="clinic.auth.privacy_footer">
        <source>Số điện thoại chỉ dùng để đăng nhập và liên hệ về lịch khám của bạn.</source>
        <translation>Số điện thoại chỉ dùng để đăng nhập và liên hệ về lịch khám của bạn.</translation>
    </message>
    <message id="clinic.auth.request_otp">
        <source>Nhận mã xác thực</source>
        <translation>Nhận mã xác thực</translation>
    </message>
    <message id="clinic.auth.sign_out">
        <source>Đăng xuất</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="clinic.auth.subtitle">
        <source>Nhập số điện thoại để nhận mã một lần. Tên hiển thị là tuỳ chọn.</source>
        <translation>Nhập số điện thoại để nhận mã một lần. Tên hiển thị là tuỳ chọn.</translation>
    </message>
    <message id="clinic.auth.title">
        <source>Đăng nhập bằng số điện thoại</source>
        <translation>Đăng nhập bằng số điện thoại</translation>
    </message>
    <message id="clinic.auth.verify_button">
        <source>Xác thực và đăng nhập</source>
        <translation>Xác thực và đăng nhập</translation>
    </message>
    <message id="clinic.booking.confirmed_banner">
        <source>Đã gửi yêu cầu đặt lịch</source>
        <translation>Đã gửi yêu cầu đặt lịch</translation>
    </message>
    <message id="clinic.booking.date_label">
        <source>Ngày khám</source>
        <translation>Ngày khám</translation>
    </message>
    <message id="clinic.booking.nav_title">
        <source>Đặt lịch khám</source>
        <translation>Đặt lịch khám</translation>
    </message>
    <message id="clinic.booking.notes_placeholder">
        <source>Ghi chú cho phòng khám (không bắt buộc)</source>
        <translation>Ghi chú cho phòng khám (không bắt buộc)</translation>
    </message>
    <message id="clinic.booking.step_package">
        <source>1. Gói dịch vụ</source>
        <translation>1. Gói dịch vụ</translation>
    </message>
    <message id="clinic.booking.step_slot">
        <source>2. Ngày và giờ khám</source>
        <translation>2. Ngày và giờ khám</translation>
    </message>
    <message id="clinic.booking.submit">
        <source>Đặt lịch</source>
        <translation>Đặt lịch</translation>
    </message>
    <message id="clinic.booking.subtitle">
        <source>Chọn gói dịch vụ, ngày và một khung giờ còn trống. Phòng khám sẽ xác nhận lịch với bạn.</source>
        <translation>Chọn gói dịch vụ, ngày và một khung giờ còn trống. Phòng khám sẽ xác nhận lịch với bạn.</translation>
    </message>
    <message id="clinic.booking.title">
        <source>Chọn gói và giờ khám</source>
        <translation>Chọn gói và giờ khám</translation>
    </message>
    <message id="clinic.care.add_note_button">
        <source>Thêm</source>
        <translation>Thêm</translation>
    </message>
    <message id="clinic.care.add_note_placeholder">
        <source>Thêm ghi chú…</source>
        <translation>Thêm ghi chú…</translation>
    </message>
    <message id="clinic.care.followup_title">
        <source>Ghi chú theo dõi</source>
        <translation>Ghi chú theo dõi</translation>
    </message>
    <message id="clinic.care.hub_subtitle" numerus="yes">
        <source>%1 kế hoạch chăm sóc</source>
        <translation>
            <numerusform>%1 kế hoạch chăm sóc</numerusform>
        </translation>
    </message>
    <message id="clinic.care.nav_title">
        <source>Chăm sóc trước và sau</source>
        <translation>Chăm sóc trước và sau</translation>
    </message>
    <message id="clinic.care.phase.post_treatment">
        <source>Sau điều trị</source>
        <translation>Sau điều trị</translation>
    </message>
    <message id="clinic.care.phase.pre_treatment">
        <source>Trước điều trị</source>
        <translation>Trước điều trị</translation>
    </message>
    <message id="clinic.care.subtitle">
        <source>Danh sách việc cần làm và ghi chú theo dõi cho từng kế hoạch.</source>
        <translation>Danh sách việc cần làm và ghi chú theo dõi cho từng kế hoạch.</translation>
    </message>
    <message id="clinic.care.title">
        <source>Chăm sóc trước và sau điều trị</source>
        <translation>Chăm sóc trước và sau điều trị</translation>
    </message>
    <message id="clinic.chat.a11y.message">
        <source>Tin nhắn</source>
        <translation>Tin nhắn</translation>
    </message>
    <message id="clinic.chat.a11y_message">
        <source>%1: %2, lúc %3</source>
        <translation>%1: %2, lúc %3</translation>
    </message>
    <message id="clinic.chat.emergency_body">
        <source>Nếu bạn đau dữ dội, chảy máu nhiều hoặc khó thở, hãy gọi 115 hoặc đến cơ sở y tế gần nhất ngay. Tin nhắn ở đây không được trả lời tức thì.</source>
        <translation>Nếu bạn đau dữ dội, chảy máu nhiều hoặc khó thở, hãy gọi 115 hoặc đến cơ sở y tế gần nhất ngay. Tin nhắn ở đây không được trả lời tức thì.</translation>
    </message>
    <message id="clinic.chat.emergency_title">
        <source>Trường hợp khẩn cấp</source>
        <translation>Trường hợp khẩn cấp</translation>
    </message>
    <message id="clinic.chat.empty">
        <source>Chưa có tin nhắn nào. Hãy gửi câu hỏi đầu tiên cho phòng khám.</source>
        <translation>Chưa có tin nhắn nào. Hãy gửi câu hỏi đầu tiên cho phòng khám.</translation>
    </message>
    <message id="clinic.chat.inbox_title">
        <source>Hộp thư khách hàng</source>
        <translation>Hộp thư khách hàng</translation>
    </message>
    <message id="clinic.chat.mark_urgent">
        <source>Đánh dấu cần phản hồi sớm</source>
        <translation>Đánh dấu cần phản hồi sớm</translation>
    </message>
    <message id="clinic.chat.nav_title">
        <source>Trò chuyện với phòng khám</source>
        <translation>Trò chuyện với phòng khám</translation>
    </message>
    <message id="clinic.chat.placeholder">
        <source>Nhập tin nhắn…</source>
        <translation>Nhập tin nhắn…</translation>
    </message>
    <message id="clinic.chat.send">
        <source>Gửi</source>
        <translation>Gửi</translation>
    </message>
    <message id="clinic.chat.show_whole_message">
        <source>Xem toàn bộ tin nhắn</source>
        <translation>Xem toàn bộ tin nhắn</translation>
    </message>
    <message id="clinic.chat.urgent_tag">
        <source>Khẩn</source>
        <translation>Khẩn</translation>
    </message>
    <message id="clinic.chat.whole_message_title">
        <source>Tin nhắn của %1</source>
        <translation>Tin nhắn của %1</translation>
    </message>
    <message id="clinic.crm.birthday_prefix">
        <source>Sinh nhật %1</source>
        <translation>Sinh nhật %1</translation>
    </message>
    <message id="clinic.crm.edit_title">
        <source>Cập nhật khách hàng</source>
        <translation>Cập nhật khách hàng</translation>
    </message>
    <message id="clinic.crm.hub_subtitle" numerus="yes">
        <source>%1 khách hàng</source>
        <translation>
            <numerusform>%1 khách hàng</numerusform>
        </translation>
    </message>
    <message id="clinic.crm.nav_title">
        <source>Hành trình khách hàng</source>
        <translation>Hành trình khách hàng</translation>
    </message>
    <message id="clinic.crm.notes_label">
        <source>Ghi chú của nhân viên</source>
        <translation>Ghi chú của nhân viên</translation>
    </message>
    <message id="clinic.crm.notes_placeholder">
        <source>Ghi chú cho lần liên hệ tiếp theo</source>
        <translation>Ghi chú cho lần liên hệ tiếp theo</translation>
    </message>
    <message id="clinic.crm.save_failed">
        <source>Chưa lưu được thay đổi. Vui lòng thử lại.</source>
        <translation>Chưa lưu được thay đổi. Vui lòng thử lại.</translation>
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
    <message id="clinic.crm.status_label">
        <source>Giai đoạn</source>
        <translation>Giai đoạn</translation>
    </message>
    <message id="clinic.crm.subtitle">
        <source>Theo dõi từng khách hàng qua các giai đoạn chăm sóc và ghi chú của nhân viên.</source>
        <translation>Theo dõi từng khách hàng qua các giai đoạn chăm sóc và ghi chú của nhân viên.</translation>
    </message>
    <message id="clinic.crm.title">
        <source>Hành trình khách hàng</source>
        <translation>Hành trình khách hàng</translation>
    </message>
    <message id="clinic.crm.update_button">
        <source>Cập nhật</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="clinic.daily.comfort_label">
        <source>Mức dễ chịu</source>
        <translation>Mức dễ chịu</translation>
    </message>
    <message id="clinic.daily.empty">
        <source>Chưa có ghi nhận nào.</source>
        <translation>Chưa có ghi nhận nào.</translation>
    </message>
    <message id="clinic.daily.energy_label">
        <source>Năng lượng</source>
        <translation>Năng lượng</translation>
    </message>
    <message id="clinic.daily.error_save">
        <source>Chưa lưu được. Hãy đăng nhập rồi thử lại; ghi chú của bạn vẫn còn đây.</source>
        <translation>Chưa lưu được. Hãy đăng nhập rồi thử lại; ghi chú của bạn vẫn còn đây.</translation>
    </message>
    <message id="clinic.daily.hub_subtitle" numerus="yes">
        <source>%1 lượt chia sẻ</source>
        <translation>
            <numerusform>%1 lượt chia sẻ</numerusform>
        </translation>
    </message>
    <message id="clinic.daily.levels_summary">
        <source>Năng lượng %1/5 · Dễ chịu %2/5</source>
        <translation>Năng lượng %1/5 · Dễ chịu %2/5</translation>
    </message>
    <message id="clinic.daily.nav_title">
        <source>Trạng thái hằng ngày</source>
        <translation>Trạng thái hằng ngày</translation>
    </message>
    <message id="clinic.daily.note_placeholder">
        <source>Triệu chứng hoặc điều bạn để ý hôm nay</source>
        <translation>Triệu chứng hoặc điều bạn để ý hôm nay</translation>
    </message>
    <message id="clinic.daily.optin_badge">
        <source>Tự nguyện chia sẻ</source>
        <translation>Tự nguyện chia sẻ</translation>
    </message>
    <message id="clinic.daily.private_badge">
        <source>Riêng tư</source>
        <translation>Riêng tư</translation>
    </message>
    <message id="clinic.daily.recent_title">
        <source>Ghi nhận gần đây</source>
        <translation>Ghi nhận gần đây</translation>
    </message>
    <message id="clinic.daily.saved_banner">
        <source>Đã lưu ghi nhận hôm nay.</source>
        <translation>Đã lưu ghi nhận hôm nay.</translation>
    </message>
    <message id="clinic.daily.share_toggle_desc">
        <source>Nhân viên phòng khám sẽ thấy ghi nhận này trong danh sách theo dõi.</source>
        <translation>Nhân viên phòng khám sẽ thấy ghi nhận này trong danh sách theo dõi.</translation>
    </message>
    <message id="clinic.daily.share_toggle_title">
        <source>Chia sẻ với phòng khám</source>
        <translation>Chia sẻ với phòng khám</translation>
    </message>
    <message id="clinic.daily.shared_badge">
        <source>Đã chia sẻ</source>
        <translation>Đã chia sẻ</translation>
    </message>
    <message id="clinic.daily.staff_feed_title">
        <source>Ghi nhận được chia sẻ</source>
        <translation>Ghi nhận được chia sẻ</translation>
    </message>
    <message id="clinic.daily.staff_subtitle">
        <source>Các ghi nhận hằng ngày khách hàng đã chọn chia sẻ với phòng khám.</source>
        <translation>Các ghi nhận hằng ngày khách hàng đã chọn chia sẻ với phòng khám.</translation>
    </message>
    <message id="clinic.daily.staff_title">
        <source>Trạng thái khách hàng chia sẻ</source>
        <translation>Trạng thái khách hàng chia sẻ</translation>
    </message>
    <message id="clinic.daily.submit">
        <source>Lưu ghi nhận</source>
        <translation>Lưu ghi nhận</translation>
    </message>
    <message id="clinic.daily.subtitle">
        <source>Ghi lại năng lượng và mức dễ chịu; chỉ chia sẻ với phòng khám khi bạn muốn.</source>
        <translation>Ghi lại năng lượng và mức dễ chịu; chỉ chia sẻ với phòng khám khi bạn muốn.</translation>
    </message>
    <message id="clinic.daily.title">
        <source>Hôm nay bạn thấy thế nào?</source>
        <translation>Hôm nay bạn thấy thế nào?</translation>
    </message>
    <message id="clinic.debug.active">
        <source>Đang dùng</source>
        <translation>Đang dùng</translation>
    </message>
    <message id="clinic.debug.badge">
        <source>Chế độ thử</source>
        <translation>Chế độ thử</translation>
    </message>
    <message id="clinic.debug.nav_title">
        <source>Chuyển vai trò</source>
        <translation>Chuyển vai trò</translation>
    </message>
    <message id="clinic.debug.subtitle">
        <source>Chọn một vai trò để thử màn hình khách hàng hoặc khu vực nhân viên trên dữ liệu mẫu.</source>
        <translation>Chọn một vai trò để thử màn hình khách hàng hoặc khu vực nhân viên trên dữ liệu mẫu.</translation>
    </message>
    <message id="clinic.debug.switch_button">
        <source>Đổi vai trò</source>
        <translation>Đổi vai trò</translation>
    </message>
    <message id="clinic.debug.title">
        <source>Xem ứng dụng theo từng vai trò</source>
        <translation>Xem ứng dụng theo từng vai trò</translation>
    </message>
    <message id="clinic.debug.transport_local">
        <source>Dữ liệu được lưu trong máy, không gửi lên máy chủ.</source>
        <translation>Dữ liệu được lưu trong máy, không gửi lên máy chủ.</translation>
    </message>
    <message id="clinic.entry.appointments">
        <source>Lịch hẹn</source>
        <translation>Lịch hẹn</translation>
    </message>
    <message id="clinic.entry.booking">
        <source>Đặt lịch khám</source>
        <translation>Đặt lịch khám</translation>
    </message>
    <message id="clinic.entry.care">
        <source>Chăm sóc trước và sau</source>
        <translation>Chăm sóc trước và sau</translation>
    </message>
    <message id="clinic.entry.chat">
        <source>Nhắn tin phòng khám</source>
        <translation>Nhắn tin phòng khám</translation>
    </message>
    <message id="clinic.entry.daily_status">
        <source>Tình trạng hôm nay</source>
        <translation>Tình trạng hôm nay</translation>
    </message>
    <message id="clinic.entry.exam_calendar">
        <source>Lịch khám</source>
        <translation>Lịch khám</translation>
    </message>
    <message id="clinic.entry.history">
        <source>Lịch sử khám</source>
        <translation>Lịch sử khám</translation>
    </message>
    <message id="clinic.entry.orders">
        <source>Đơn hàng</source>
        <translation>Đơn hàng</translation>
    </message>
    <message id="clinic.entry.prereg">
        <source>Đăng ký trước</source>
        <translation>Đăng ký trước</translation>
    </message>
    <message id="clinic.error.storage_failed">
        <source>Chưa lưu được thay đổi vào dữ liệu phòng khám trên máy, nên thay đổi chưa được áp dụng. Vui lòng thử lại.</source>
        <translation>Chưa lưu được thay đổi vào dữ liệu phòng khám trên máy, nên thay đổi chưa được áp dụng. Vui lòng thử lại.</translation>
    </message>
    <message id="clinic.examcal.a11y.has_exams">
        <source>có buổi khám</source>
        <translation>có buổi khám</translation>
    </message>
    <message id="clinic.examcal.badge">
        <source>Lịch phòng khám</source>
        <translation>Lịch phòng khám</translation>
    </message>
    <message id="clinic.examcal.nav_title">
        <source>Lịch khám</source>
        <translation>Lịch khám</translation>
    </message>
    <message id="clinic.examcal.no_exams">
        <source>Không có buổi khám nào trong ngày này.</source>
        <translation>Không có buổi khám nào trong ngày này.</translation>
    </message>
    <message id="clinic.examcal.scheduled_title">
        <source>Lịch khám ngày %1</source>
        <translation>Lịch khám ngày %1</translation>
    </message>
    <message id="clinic.examcal.slot_booked">
        <source>Đã kín</source>
        <translation>Đã kín</translation>
    </message>
    <message id="clinic.examcal.slot_open">
        <source>Còn trống</source>
        <translation>Còn trống</translation>
    </message>
    <message id="clinic.examcal.slots_title">
        <source>Khung giờ trong ngày</source>
        <translation>Khung giờ trong ngày</translation>
    </message>
    <message id="clinic.examcal.subtitle">
        <source>Chọn một ngày để xem các buổi khám đã đặt và khung giờ còn trống.</source>
        <translation>Chọn một ngày để xem các buổi khám đã đặt và khung giờ còn trống.</translation>
    </message>
    <message id="clinic.examcal.title">
        <source>Lịch khám mười ngày tới</source>
        <translation>Lịch khám mười ngày tới</translation>
    </message>
    <message id="clinic.history.empty">
        <source>Chưa có lần khám nào được ghi lại.</source>
        <translation>Chưa có lần khám nào được ghi lại.</translation>
    </message>
    <message id="clinic.history.hub_subtitle" numerus="yes">
        <source>%1 lần thăm khám</source>
        <translation>
            <numerusform>%1 lần thăm khám</numerusform>
        </translation>
    </message>
    <message id="clinic.history.nav_title">
        <source>Lịch sử khám</source>
        <translation>Lịch sử khám</translation>
    </message>
    <message id="clinic.history.privacy_banner">
        <source>Thông tin sức khoẻ chỉ hiển thị cho bạn và nhân viên phòng khám.</source>
        <translation>Thông tin sức khoẻ chỉ hiển thị cho bạn và nhân viên phòng khám.</translation>
    </message>
    <message id="clinic.history.subtitle">
        <source>Tóm tắt từng lần khám và lời dặn theo dõi của bác sĩ.</source>
        <translation>Tóm tắt từng lần khám và lời dặn theo dõi của bác sĩ.</translation>
    </message>
    <message id="clinic.history.title">
        <source>Các lần khám trước</source>
        <translation>Các lần khám trước</translation>
    </message>
    <message id="clinic.order.add_session">
        <source>Thêm một buổi</source>
        <translation>Thêm một buổi</translation>
    </message>
    <message id="clinic.order.empty">
        <source>Chưa có đơn gói nào.</source>
        <translation>Chưa có đơn gói nào.</translation>
    </message>
    <message id="clinic.order.hub_subtitle" numerus="yes">
        <source>%1 đơn gói</source>
        <translation>
            <numerusform>%1 đơn gói</numerusform>
        </translation>
    </message>
    <message id="clinic.order.mark_completed">
        <source>Đánh dấu hoàn thành</source>
        <translation>Đánh dấu hoàn thành</translation>
    </message>
    <message id="clinic.order.nav_title">
        <source>Đơn gói dịch vụ</source>
        <translation>Đơn gói dịch vụ</translation>
    </message>
    <message id="clinic.order.sessions_progress">
        <source>Đã xong %1/%2 buổi</source>
        <translation>Đã xong %1/%2 buổi</translation>
    </message>
    <message id="clinic.order.staff_subtitle">
        <source>Theo dõi tiến độ buổi và cập nhật trạng thái đơn của khách hàng.</source>
        <translation>Theo dõi tiến độ buổi và cập nhật trạng thái đơn của khách hàng.</translation>
    </message>
    <message id="clinic.order.staff_title">
        <source>Đơn gói dịch vụ</source>
        <translation>Đơn gói dịch vụ</translation>
    </message>
    <message id="clinic.order.status.cancelled">
        <source>Đã huỷ</source>
        <translation>Đã huỷ</translation>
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
    <message id="clinic.order.subtitle">
        <source>Tiến độ các buổi trong từng gói bạn đã đăng ký.</source>
        <translation>Tiến độ các buổi trong từng gói bạn đã đăng ký.</translation>
    </message>
    <message id="clinic.order.title">
        <source>Gói dịch vụ của bạn</source>
        <translation>Gói dịch vụ của bạn</translation>
    </message>
    <message id="clinic.pieces.nav_title">
        <source>Thành phần phòng khám</source>
        <translation>Thành phần phòng khám</translation>
    </message>
    <message id="clinic.pieces.pills">
        <source>Nhãn trạng thái</source>
        <translation>Nhãn trạng thái</translation>
    </message>
    <message id="clinic.pieces.subtitle">
        <source>Đầu trang, nhãn trạng thái và ô nhập dùng chung cho các màn hình phòng khám.</source>
        <translation>Đầu trang, nhãn trạng thái và ô nhập dùng chung cho các màn hình phòng khám.</translation>
    </message>
    <message id="clinic.pieces.title">
        <source>Khung màn hình phòng khám</source>
        <translation>Khung màn hình phòng khám</translation>
    </message>
    <message id="clinic.prereg.empty">
        <source>Chưa có đăng ký nào.</source>
        <translation>Chưa có đăng ký nào.</translation>
    </message>
    <message id="clinic.prereg.error_validation">
        <source>Chưa gửi được. Hãy đăng nhập và điền họ tên rồi thử lại.</source>
        <translation>Chưa gửi được. Hãy đăng nhập và điền họ tên rồi thử lại.</translation>
    </message>
    <message id="clinic.prereg.hub_subtitle" numerus="yes">
        <source>%1 phiếu đăng ký</source>
        <translation>
            <numerusform>%1 phiếu đăng ký</numerusform>
        </translation>
    </message>
    <message id="clinic.prereg.list_title">
        <source>Các đăng ký</source>
        <translation>Các đăng ký</translation>
    </message>
    <message id="clinic.prereg.name_label">
        <source>Họ và tên</source>
        <translation>Họ và tên</translation>
    </message>
    <message id="clinic.prereg.nav_title">
        <source>Đăng ký trước</source>
        <translation>Đăng ký trước</translation>
    </message>
    <message id="clinic.prereg.notes_label">
        <source>Ghi chú</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="clinic.prereg.notes_placeholder">
        <source>Điều bạn muốn phòng khám biết trước</source>
        <translation>Điều bạn muốn phòng khám biết trước</translation>
    </message>
    <message id="clinic.prereg.package_label">
        <source>Gói dịch vụ quan tâm</source>
        <translation>Gói dịch vụ quan tâm</translation>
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
    <message id="clinic.prereg.submit">
        <source>Gửi đăng ký</source>
        <translation>Gửi đăng ký</translation>
    </message>
    <message id="clinic.prereg.subtitle">
        <source>Để lại thông tin, phòng khám sẽ liên hệ để sắp xếp lịch phù hợp với bạn.</source>
        <translation>Để lại thông tin, phòng khám sẽ liên hệ để sắp xếp lịch phù hợp với bạn.</translation>
    </message>
    <message id="clinic.prereg.success">
        <source>Đã gửi đăng ký. Phòng khám sẽ liên hệ với bạn sớm.</source>
        <translation>Đã gửi đăng ký. Phòng khám sẽ liên hệ với bạn sớm.</translation>
    </message>
    <message id="clinic.prereg.timeframe_label">
        <source>Thời gian mong muốn</source>
        <translation>Thời gian mong muốn</translation>
    </message>
    <message id="clinic.prereg.timeframe_placeholder">
        <source>Ví dụ: sáng thứ Bảy tuần sau</source>
        <translation>Ví dụ: sáng thứ Bảy tuần sau</translation>
    </message>
    <message id="clinic.prereg.title">
        <source>Đăng ký khám trước</source>
        <translation>Đăng ký khám trước</translation>
    </message>
    <message id="clinic.reminder.add_button">
        <source>Thêm nhắc việc</source>
        <translation>Thêm nhắc việc</translation>
    </message>
    <message id="clinic.reminder.add_title">
        <source>Nhắc việc mới</source>
        <translation>Nhắc việc mới</translation>
    </message>
    <message id="clinic.reminder.detail_placeholder">
        <source>Chi tiết (không bắt buộc)</source>
        <translation>Chi tiết (không bắt buộc)</translation>
    </message>
    <message id="clinic.reminder.due_label">
        <source>Ngày đến hạn</source>
        <translation>Ngày đến hạn</translation>
    </message>
    <message id="clinic.reminder.hub_subtitle" numerus="yes">
        <source>%1 nhắc việc chưa xong</source>
        <translation>
            <numerusform>%1 nhắc việc chưa xong</numerusform>
        </translation>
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
    <message id="clinic.reminder.kind_label">
        <source>Loại nhắc việc</source>
        <translation>Loại nhắc việc</translation>
    </message>
    <message id="clinic.reminder.nav_title">
        <source>Nhắc việc phòng khám</source>
        <translation>Nhắc việc phòng khám</translation>
    </message>
    <message id="clinic.reminder.notif_denied">
        <source>Chưa thể đặt thông báo. Hãy cho phép thông báo trong Cài đặt.</source>
        <translation>Chưa thể đặt thông báo. Hãy cho phép thông báo trong Cài đặt.</translation>
    </message>
    <message id="clinic.reminder.notif_scheduled">
        <source>Đã đặt thông báo nhắc việc.</source>
        <translation>Đã đặt thông báo nhắc việc.</translation>
    </message>
    <message id="clinic.reminder.schedule_local">
        <source>Nhắc trên máy này</source>
        <translation>Nhắc trên máy này</translation>
    </message>
    <message id="clinic.reminder.subtitle">
        <source>Việc cần làm sau lịch hẹn, sinh nhật và ngày lễ của khách hàng.</source>
        <translation>Việc cần làm sau lịch hẹn, sinh nhật và ngày lễ của khách hàng.</translation>
    </message>
    <message id="clinic.reminder.title">
        <source>Nhắc việc phòng khám</source>
        <translation>Nhắc việc phòng khám</translation>
    </message>
    <message id="clinic.reminder.title_placeholder">
        <source>Tiêu đề</source>
        <translation>Tiêu đề</translation>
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
    <message id="clinic.store.loading">
        <source>Đang tải dữ liệu phòng khám…</source>
        <translation>Đang tải dữ liệu phòng khám…</translation>
    </message>
    <message id="clinic.store.notice_newer">
        <source>Dữ liệu phòng khám trên máy được lưu bởi một phiên bản ứng dụng mới hơn, nên ứng dụng đang dùng dữ liệu mẫu thay thế. Tệp cũ vẫn được giữ lại tại %1.</source>
        <translation>Dữ liệu phòng khám trên máy được lưu bởi một phiên bản ứng dụng mới hơn, nên ứng dụng đang dùng dữ liệu mẫu thay thế. Tệp cũ vẫn được giữ lại tại %1.</translation>
    </message>
    <message id="clinic.store.notice_not_kept">
        <source>Không đọc được dữ liệu phòng khám trên máy và cũng không thể cất tệp đó sang chỗ khác, nên tệp được để nguyên. Ứng dụng đang dùng dữ liệu mẫu; thay đổi lúc này chỉ được giữ đến khi đóng ứng dụng.</source>
        <translation>Không đọc được dữ liệu phòng khám trên máy và cũng không thể cất tệp đó sang chỗ khác, nên tệp được để nguyên. Ứng dụng đang dùng dữ liệu mẫu; thay đổi lúc này chỉ được giữ đến khi đóng ứng dụng.</translation>
    </message>
    <message id="clinic.store.notice_unreadable">
        <source>Không đọc được dữ liệu phòng khám trên máy, nên ứng dụng đang dùng dữ liệu mẫu thay thế. Tệp cũ vẫn được giữ lại tại %1.</source>
        <translation>Không đọc được dữ liệu phòng khám trên máy, nên ứng dụng đang dùng dữ liệu mẫu thay thế. Tệp cũ vẫn được giữ lại tại %1.</translation>
    </message>
    <message id="clinic.today.account_action">
        <source>Tài khoản</source>
        <translation>Tài khoản</translation>
    </message>
    <message id="clinic.today.signin_cta">
        <source>Đăng nhập</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="clinic.today.signin_subtitle">
        <source>Dùng số điện thoại để đặt lịch, nhắn tin và theo dõi chăm sóc</source>
        <translation>Dùng số điện thoại để đặt lịch, nhắn tin và theo dõi chăm sóc</translation>
    </message>
    <message id="clinic.today.signin_title">
        <source>Đăng nhập phòng khám</source>
        <translation>Đăng nhập phòng khám</translation>
    </message>
    <message id="clinic.whole_note_title">
        <source>Ghi chú</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="common.back">
        <source>Quay lại</source>
        <translation>Quay lại</translation>
    </message>
    <message id="common.cancel">
        <source>Huỷ</source>
        <translation>Huỷ</translation>
    </message>
    <message id="common.close">
        <source>Đóng</source>
        <translation>Đóng</translation>
    </message>
    <message id="common.continue">
        <source>Tiếp tục</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="common.done">
        <source>Xong</source>
        <translation>Xong</translation>
    </message>
    <message id="common.next_month">
        <source>Tháng sau</source>
        <translation>Tháng sau</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.previous_month">
        <source>Tháng trước</source>
        <translation>Tháng trước</translation>
    </message>
    <message id="common.save">
        <source>Lưu</source>
        <translation>Lưu</translation>
    </message>
    <message id="common.show_whole_note">
        <source>Xem toàn bộ ghi chú</source>
        <translation>Xem toàn bộ ghi chú</translation>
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
    <message id="error.configure_pin_keyring">
        <source>Không đặt được mã PIN: kho khoá của máy tính báo lỗi nên mã PIN mới chưa được lưu. Hãy kiểm tra kho khoá rồi thử lại.</source>
        <translation>Không đặt được mã PIN: kho khoá của máy tính báo lỗi nên mã PIN mới chưa được lưu. Hãy kiểm tra kho khoá rồi thử lại.</translation>
    </message>
    <message id="error.configure_pin_unanswered">
        <source>Kho khoá của máy tính không trả lời nên chưa biết mã PIN mới đã được lưu hay chưa: có thể mã PIN này đã có hiệu lực. Vessora sẽ kiểm tra lại khi kho khoá trả lời.</source>
        <translation>Kho khoá của máy tính không trả lời nên chưa biết mã PIN mới đã được lưu hay chưa: có thể mã PIN này đã có hiệu lực. Vessora sẽ kiểm tra lại khi kho khoá trả lời.</translation>
    </message>
    <message id="error.data_folder_moved">
        <source>Thư mục dữ liệu của Vessora đã bị di chuyển hoặc đổi tên trong lúc Vessora đang mở, nên thay đổi này chưa được lưu. Hãy đưa thư mục về chỗ cũ rồi thử lại, hoặc thoát rồi mở lại Vessora.</source>
        <translation>Thư mục dữ liệu của Vessora đã bị di chuyển hoặc đổi tên trong lúc Vessora đang mở, nên thay đổi này chưa được lưu. Hãy đưa thư mục về chỗ cũ rồi thử lại, hoặc thoát rồi mở lại Vessora.</translation>
    </message>
    <message id="error.keyring_unavailable">
        <source>Khoá của nhật ký được cất trong kho khoá của máy tính, nhưng kho khoá không trả lời: có thể kho đang bị khoá, hoặc yêu cầu đã bị từ chối hay bị huỷ. Hãy mở khoá hoặc cho phép truy cập, rồi chọn Thử lại. Không có gì bị thay đổi.</source>
        <translation>Khoá của nhật ký được cất trong kho khoá của máy tính, nhưng kho khoá không trả lời: có thể kho đang bị khoá, hoặc yêu cầu đã bị từ chối hay bị huỷ. Hãy mở khoá hoặc cho phép truy cập, rồi chọn Thử lại. Không có gì bị thay đổi.</translation>
    </message>
    <message id="error.onboarding_earlier_pin_not_removed">
        <source>Kho khoá của máy tính chưa xác nhận đã xoá mã PIN của nhật ký trước, nên chưa thể tiếp tục mà không có PIN. Hãy thử lại khi kho khoá trả lời.</source>
        <translation>Kho khoá của máy tính chưa xác nhận đã xoá mã PIN của nhật ký trước, nên chưa thể tiếp tục mà không có PIN. Hãy thử lại khi kho khoá trả lời.</translation>
    </message>
    <message id="error.onboarding_pin">
        <source>Không lưu được mã PIN vì kho khoá của máy tính báo lỗi hoặc không trả lời. Hãy thử lại hoặc tiếp tục mà không đặt PIN.</source>
        <translation>Không lưu được mã PIN vì kho khoá của máy tính báo lỗi hoặc không trả lời. Hãy thử lại hoặc tiếp tục mà không đặt PIN.</translation>
    </message>
    <message id="error.onboarding_pin_not_removed">
        <source>Kho khoá của máy tính chưa xác nhận đã xoá mã PIN vừa đặt, nên chưa thể tiếp tục mà không có PIN. Hãy thử lại khi kho khoá trả lời.</source>
        <translation>Kho khoá của máy tính chưa xác nhận đã xoá mã PIN vừa đặt, nên chưa thể tiếp tục mà không có PIN. Hãy thử lại khi kho khoá trả lời.</translation>
    </message>
    <message id="error.onboarding_pin_unanswered">
        <source>Kho khoá của máy tính không trả lời nên chưa biết mã PIN đã được lưu hay chưa: có thể mã PIN này đã có hiệu lực. Hãy thử lại, hoặc tiếp tục mà không đặt PIN (khi đó mã PIN này sẽ được xoá).</source>
        <translation>Kho khoá của máy tính không trả lời nên chưa biết mã PIN đã được lưu hay chưa: có thể mã PIN này đã có hiệu lực. Hãy thử lại, hoặc tiếp tục mà không đặt PIN (khi đó mã PIN này sẽ được xoá).</translation>
    </message>
    <message id="error.pin_late_not_saved">
        <source>Kho khoá của máy tính đã trả lời: mã PIN mới không được lưu.</source>
        <translation>Kho khoá của máy tính đã trả lời: mã PIN mới không được lưu.</translation>
    </message>
    <message id="error.pin_late_saved">
        <source>Kho khoá của máy tính đã trả lời: mã PIN mới đã được lưu và đang có hiệu lực.</source>
        <translation>Kho khoá của máy tính đã trả lời: mã PIN mới đã được lưu và đang có hiệu lực.</translation>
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
    <message id="error.preference_save">
        <source>Không lưu được cài đặt này nên ứng dụng vẫn giữ lựa chọn cũ. Vui lòng thử lại.</source>
        <translation>Không lưu được cài đặt này nên ứng dụng vẫn giữ lựa chọn cũ. Vui lòng thử lại.</translation>
    </message>
    <message id="error.quiz_record_save">
        <source>Không lưu được câu trả lời trắc nghiệm trên máy này nên kết quả đã lưu trước đó vẫn được giữ nguyên. Vui lòng thử lại.</source>
        <translation>Không lưu được câu trả lời trắc nghiệm trên máy này nên kết quả đã lưu trước đó vẫn được giữ nguyên. Vui lòng thử lại.</translation>
    </message>
    <message id="error.vault_open">
        <source>Không mở được nhật ký đã mã hoá trên thiết bị này. Dữ liệu của bạn vẫn được giữ nguyên.</source>
        <translation>Không mở được nhật ký đã mã hoá trên thiết bị này. Dữ liệu của bạn vẫn được giữ nguyên.</translation>
    </message>
    <message id="error.vault_save">
        <source>Không lưu được thay đổi vào nhật ký. Vui lòng thử lại.</source>
        <translation>Không lưu được thay đổi vào nhật ký. Vui lòng thử lại.</translation>
    </message>
    <message id="error.vault_too_large">
        <source>Thay đổi này sẽ làm nhật ký quá lớn để mở lại nên chưa được lưu. Nhật ký vẫn giữ nguyên; hãy rút ngắn ghi chú dài rồi thử lại.</source>
        <translation>Thay đổi này sẽ làm nhật ký quá lớn để mở lại nên chưa được lưu. Nhật ký vẫn giữ nguyên; hãy rút ngắn ghi chú dài rồi thử lại.</translation>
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
    <message id="focus.Just exploring">
        <source>Chỉ tìm hiểu thôi</source>
        <translation>Chỉ tìm hiểu thôi</translation>
    </message>
    <message id="focus.Monitor irregular cycles">
        <source>Theo dõi chu kỳ không đều</source>
        <translation>Theo dõi chu kỳ không đều</translation>
    </message>
    <message id="focus.Track cycles">
        <source>Theo dõi chu kỳ</source>
        <translation>Theo dõi chu kỳ</translation>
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
        <source>Mọi thành phần dùng chung, với dữ liệu mẫu. Nhấp vào các mẫu để thử trạng thái được chọn.</source>
        <translation>Mọi thành phần dùng chung, với dữ liệu mẫu. Nhấp vào các mẫu để thử trạng thái được chọn.</translation>
    </message>
    <message id="gallery.title">
        <source>Ngôn ngữ thiết kế LUMÁE</source>
        <translation>Ngôn ngữ thiết kế LUMÁE</translation>
    </message>
    <message id="history.bleed_days">
        <source>Số ngày hành kinh: %1</source>
        <translation>Số ngày hành kinh: %1</translation>
    </message>
    <message id="history.chart.days">
        <source>Số ngày</source>
        <translation>Số ngày</translation>
    </message>
    <message id="history.chart.reference">
        <source>Mốc tham chiếu</source>
        <translation>Mốc tham chiếu</translation>
    </message>
    <message id="history.chart.started">
        <source>Bắt đầu</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="history.current_cycle">
        <source>Chu kỳ hiện tại</source>
        <translation>Chu kỳ hiện tại</translation>
    </message>
    <message id="history.cycle_days" numerus="yes">
        <source>%1 ngày</source>
        <translation>
            <numerusform>%1 ngày</numerusform>
        </translation>
    </message>
    <message id="history.empty_desc">
        <source>Ghi lại những ngày hành kinh để xem các chu kỳ của bạn tại đây.</source>
        <translation>Ghi lại những ngày hành kinh để xem các chu kỳ của bạn tại đây.</translation>
    </message>
    <message id="history.empty_title">
        <source>Chưa có chu kỳ nào</source>
        <translation>Chưa có chu kỳ nào</translation>
    </message>
    <message id="history.exclude_toggle">
        <source>Không dùng chu kỳ này để dự đoán</source>
        <translation>Không dùng chu kỳ này để dự đoán</translation>
    </message>
    <message id="history.first_length_hint">
        <source>Độ dài đầu tiên sẽ xuất hiện khi kỳ kinh tiếp theo bắt đầu.</source>
        <translation>Độ dài đầu tiên sẽ xuất hiện khi kỳ kinh tiếp theo bắt đầu.</translation>
    </message>
    <message id="history.omitted_note">
        <source>Chu kỳ này không được dùng để dự đoán vì dài hơn 90 ngày hoặc đã cách đây hơn một năm.</source>
        <translation>Chu kỳ này không được dùng để dự đoán vì dài hơn 90 ngày hoặc đã cách đây hơn một năm.</translation>
    </message>
    <message id="history.reference_note">
        <source>Hai đường nét đứt đánh dấu 21 và 35 ngày, khoảng thường gặp của một chu kỳ.</source>
        <translation>Hai đường nét đứt đánh dấu 21 và 35 ngày, khoảng thường gặp của một chu kỳ.</translation>
    </message>
    <message id="history.section.lengths">
        <source>Độ dài chu kỳ</source>
        <translation>Độ dài chu kỳ</translation>
    </message>
    <message id="history.section.periods">
        <source>Các kỳ kinh</source>
        <translation>Các kỳ kinh</translation>
    </message>
    <message id="history.title">
        <source>Lịch sử chu kỳ</source>
        <translation>Lịch sử chu kỳ</translation>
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
    <message id="log.flow">
        <source>Lượng kinh</source>
        <translation>Lượng kinh</translation>
    </message>
    <message id="log.more_options_title">
        <source>Thêm lựa chọn</source>
        <translation>Thêm lựa chọn</translation>
    </message>
    <message id="log.note_placeholder">
        <source>Vài dòng về ngày hôm nay…</source>
        <translation>Vài dòng về ngày hôm nay…</translation>
    </message>
    <message id="log.period_started_today">
        <source>Có kinh vào ngày này</source>
        <translation>Có kinh vào ngày này</translation>
    </message>
    <message id="log.pin_favorite">
        <source>Ghim vào mục yêu thích</source>
        <translation>Ghim vào mục yêu thích</translation>
    </message>
    <message id="log.privacy_line">
        <source>Chỉ lưu trên thiết bị này, đã được mã hoá.</source>
        <translation>Chỉ lưu trên thiết bị này, đã được mã hoá.</translation>
    </message>
    <message id="log.save_checkin">
        <source>Lưu ghi nhận</source>
        <translation>Lưu ghi nhận</translation>
    </message>
    <message id="log.section.note">
        <source>Ghi chú</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="log.sheet_title">
        <source>Nhật ký ngày</source>
        <translation>Nhật ký ngày</translation>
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
    <message id="log.unpin_favorite">
        <source>Bỏ ghim khỏi mục yêu thích</source>
        <translation>Bỏ ghim khỏi mục yêu thích</translation>
    </message>
    <message id="log.unsaved.discard">
        <source>Bỏ thay đổi</source>
        <translation>Bỏ thay đổi</translation>
    </message>
    <message id="log.unsaved.keep_editing">
        <source>Tiếp tục chỉnh sửa</source>
        <translation>Tiếp tục chỉnh sửa</translation>
    </message>
    <message id="log.unsaved.message">
        <source>Bạn đã thay đổi nhật ký của ngày này nhưng chưa lưu.</source>
        <translation>Bạn đã thay đổi nhật ký của ngày này nhưng chưa lưu.</translation>
    </message>
    <message id="log.unsaved.title">
        <source>Lưu ghi nhận trước khi đóng?</source>
        <translation>Lưu ghi nhận trước khi đóng?</translation>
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
    <message id="onboarding.a11y.button_now">
        <source>%1. Nút bấm giờ là “%2”</source>
        <translation>%1. Nút bấm giờ là “%2”</translation>
    </message>
    <message id="onboarding.a11y.next_day">
        <source>Ngày sau</source>
        <translation>Ngày sau</translation>
    </message>
    <message id="onboarding.a11y.previous_day">
        <source>Ngày trước</source>
        <translation>Ngày trước</translation>
    </message>
    <message id="onboarding.age_consent">
        <source>Tôi đã đủ 18 tuổi</source>
        <translation>Tôi đã đủ 18 tuổi</translation>
    </message>
    <message id="onboarding.backup_note">
        <source>Dữ liệu chỉ nằm trên thiết bị này: gỡ ứng dụng là xoá luôn nhật ký.</source>
        <translation>Dữ liệu chỉ nằm trên thiết bị này: gỡ ứng dụng là xoá luôn nhật ký.</translation>
    </message>
    <message id="onboarding.confirm_pin">
        <source>Nhập lại mã PIN</source>
        <translation>Nhập lại mã PIN</translation>
    </message>
    <message id="onboarding.contraception_note">
        <source>Khi bật, ứng dụng sẽ không hiển thị những ngày dễ thụ thai.</source>
        <translation>Khi bật, ứng dụng sẽ không hiển thị những ngày dễ thụ thai.</translation>
    </message>
    <message id="onboarding.create_pin">
        <source>Tạo mã PIN</source>
        <translation>Tạo mã PIN</translation>
    </message>
    <message id="onboarding.daily_reminder">
        <source>Nhắc tôi ghi chép mỗi ngày</source>
        <translation>Nhắc tôi ghi chép mỗi ngày</translation>
    </message>
    <message id="onboarding.encrypted">
        <source>Nhật ký được mã hoá trên thiết bị này</source>
        <translation>Nhật ký được mã hoá trên thiết bị này</translation>
    </message>
    <message id="onboarding.free_note">
        <source>Bạn có thể đổi lựa chọn này bất cứ lúc nào trong Cài đặt.</source>
        <translation>Bạn có thể đổi lựa chọn này bất cứ lúc nào trong Cài đặt.</translation>
    </message>
    <message id="onboarding.hormonal_toggle">
        <source>Tôi dùng biện pháp tránh thai nội tiết</source>
        <translation>Tôi dùng biện pháp tránh thai nội tiết</translation>
    </message>
    <message id="onboarding.last_period_note">
        <source>Không nhớ cũng không sao, bạn có thể ghi lại sau.</source>
        <translation>Không nhớ cũng không sao, bạn có thể ghi lại sau.</translation>
    </message>
    <message id="onboarding.no_cloud">
        <source>Không cần tài khoản, không lưu lên đám mây</source>
        <translation>Không cần tài khoản, không lưu lên đám mây</translation>
    </message>
    <message id="onboarding.pin_note">
        <source>Mã PIN chỉ được lưu dưới dạng băm có muối trong kho khoá của máy và không thể khôi phục nếu bạn quên.</source>
        <translation>Mã PIN chỉ được lưu dưới dạng băm có muối trong kho khoá của máy và không thể khôi phục nếu bạn quên.</translation>
    </message>
    <message id="onboarding.remembers_period">
        <source>Tôi nhớ ngày bắt đầu</source>
        <translation>Tôi nhớ ngày bắt đầu</translation>
    </message>
    <message id="onboarding.reminder_note">
        <source>Lời nhắc kín đáo lúc 20:00; bạn có thể đổi giờ trong Cài đặt.</source>
        <translation>Lời nhắc kín đáo lúc 20:00; bạn có thể đổi giờ trong Cài đặt.</translation>
    </message>
    <message id="onboarding.section.before">
        <source>Trước khi bắt đầu</source>
        <translation>Trước khi bắt đầu</translation>
    </message>
    <message id="onboarding.section.calmer">
        <source>Để bạn yên tâm</source>
        <translation>Để bạn yên tâm</translation>
    </message>
    <message id="onboarding.section.contraception">
        <source>Biện pháp tránh thai</source>
        <translation>Biện pháp tránh thai</translation>
    </message>
    <message id="onboarding.section.cycle_length">
        <source>Độ dài chu kỳ thường gặp</source>
        <translation>Độ dài chu kỳ thường gặp</translation>
    </message>
    <message id="onboarding.section.focus">
        <source>Mục tiêu của bạn</source>
        <translation>Mục tiêu của bạn</translation>
    </message>
    <message id="onboarding.section.last_period">
        <source>Kỳ kinh gần nhất</source>
        <translation>Kỳ kinh gần nhất</translation>
    </message>
    <message id="onboarding.section.nudge">
        <source>Một lời nhắc nhẹ nhàng</source>
        <translation>Một lời nhắc nhẹ nhàng</translation>
    </message>
    <message id="onboarding.section.period_length">
        <source>Số ngày hành kinh thường gặp</source>
        <translation>Số ngày hành kinh thường gặp</translation>
    </message>
    <message id="onboarding.section.protection">
        <source>Bảo vệ</source>
        <translation>Bảo vệ</translation>
    </message>
    <message id="onboarding.start_tracking">
        <source>Bắt đầu theo dõi</source>
        <translation>Bắt đầu theo dõi</translation>
    </message>
    <message id="onboarding.started">
        <source>Ngày bắt đầu</source>
        <translation>Ngày bắt đầu</translation>
    </message>
    <message id="onboarding.step_count">
        <source>Bước %1/%2</source>
        <translation>Bước %1/%2</translation>
    </message>
    <message id="onboarding.stepper_cycle" numerus="yes">
        <source>%1 ngày</source>
        <translation>
            <numerusform>%1 ngày</numerusform>
        </translation>
    </message>
    <message id="onboarding.stepper_period" numerus="yes">
        <source>%1 ngày</source>
        <translation>
            <numerusform>%1 ngày</numerusform>
        </translation>
    </message>
    <message id="onboarding.title.0">
        <source>Chào mừng đến với nhật ký riêng của bạn</source>
        <translation>Chào mừng đến với nhật ký riêng của bạn</translation>
    </message>
    <message id="onboarding.title.1">
        <source>Bạn muốn tập trung vào điều gì?</source>
        <translation>Bạn muốn tập trung vào điều gì?</translation>
    </message>
    <message id="onboarding.title.2">
        <source>Kỳ kinh gần nhất</source>
        <translation>Kỳ kinh gần nhất</translation>
    </message>
    <message id="onboarding.title.3">
        <source>Chu kỳ của bạn thường dài bao lâu?</source>
        <translation>Chu kỳ của bạn thường dài bao lâu?</translation>
    </message>
    <message id="onboarding.title.4">
        <source>Kỳ kinh thường kéo dài bao lâu?</source>
        <translation>Kỳ kinh thường kéo dài bao lâu?</translation>
    </message>
    <message id="onboarding.title.5">
        <source>Biện pháp tránh thai</source>
        <translation>Biện pháp tránh thai</translation>
    </message>
    <message id="onboarding.title.6">
        <source>Bảo vệ bằng mã PIN</source>
        <translation>Bảo vệ bằng mã PIN</translation>
    </message>
    <message id="onboarding.title.7">
        <source>Lời nhắc hằng ngày</source>
        <translation>Lời nhắc hằng ngày</translation>
    </message>
    <message id="onboarding.use_pin">
        <source>Khoá bằng mã PIN 6 chữ số</source>
        <translation>Khoá bằng mã PIN 6 chữ số</translation>
    </message>
    <message id="onboarding.wellness_consent">
        <source>Tôi hiểu ứng dụng này không thay thế lời khuyên y tế</source>
        <translation>Tôi hiểu ứng dụng này không thay thế lời khuyên y tế</translation>
    </message>
    <message id="packages.a11y.carousel_pages">
        <source>Các trang gói dịch vụ</source>
        <translation>Các trang gói dịch vụ</translation>
    </message>
    <message id="packages.accordion.example_subtitle">
        <source>Giá và nội dung chỉ để minh hoạ</source>
        <translation>Giá và nội dung chỉ để minh hoạ</translation>
    </message>
    <message id="packages.accordion.example_title">
        <source>Về các gói ví dụ</source>
        <translation>Về các gói ví dụ</translation>
    </message>
    <message id="packages.accordion.faq_body">
        <source>Bạn có thể đặt lịch từ mục phòng khám. Nên tránh khám trong những ngày hành kinh nhiều, trừ khi bác sĩ dặn khác. Chi phí cuối cùng tuỳ vào các chỉ định thực tế.</source>
        <translation>Bạn có thể đặt lịch từ mục phòng khám. Nên tránh khám trong những ngày hành kinh nhiều, trừ khi bác sĩ dặn khác. Chi phí cuối cùng tuỳ vào các chỉ định thực tế.</translation>
    </message>
    <message id="packages.accordion.faq_subtitle">
        <source>Đặt lịch, chuẩn bị và chi phí</source>
        <translation>Đặt lịch, chuẩn bị và chi phí</translation>
    </message>
    <message id="packages.accordion.faq_title">
        <source>Câu hỏi thường gặp</source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message id="packages.carousel.a11y_dot">
        <source>Gói %1 trên %2</source>
        <translation>Gói %1 trên %2</translation>
    </message>
    <message id="packages.carousel.swipe_hint">
        <source>Cuộn</source>
        <translation>Cuộn</translation>
    </message>
    <message id="packages.carousel.title">
        <source>Các gói khác</source>
        <translation>Các gói khác</translation>
    </message>
    <message id="packages.category.all">
        <source>Tất cả</source>
        <translation>Tất cả</translation>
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
    <message id="packages.detail.highlights_title">
        <source>Điểm nổi bật</source>
        <translation>Điểm nổi bật</translation>
    </message>
    <message id="packages.detail.nav_title">
        <source>Chi tiết gói</source>
        <translation>Chi tiết gói</translation>
    </message>
    <message id="packages.detail.suitable_for">
        <source>Phù hợp với ai?</source>
        <translation>Phù hợp với ai?</translation>
    </message>
    <message id="packages.example_badge">
        <source>Gói ví dụ</source>
        <translation>Gói ví dụ</translation>
    </message>
    <message id="packages.example_banner_body">
        <source>Các gói, giá và thời lượng ở đây là ví dụ minh hoạ. Phòng khám sẽ xác nhận nội dung và chi phí cụ thể khi bạn đặt lịch.</source>
        <translation>Các gói, giá và thời lượng ở đây là ví dụ minh hoạ. Phòng khám sẽ xác nhận nội dung và chi phí cụ thể khi bạn đặt lịch.</translation>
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
        <source>Khám tổng quát sức khoẻ phụ khoa và trao đổi riêng với bác sĩ.</source>
        <translation>Khám tổng quát sức khoẻ phụ khoa và trao đổi riêng với bác sĩ.</translation>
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
    <message id="packages.nav_title">
        <source>Gói dịch vụ</source>
        <translation>Gói dịch vụ</translation>
    </message>
    <message id="packages.popular_badge">
        <source>Được chọn nhiều</source>
        <translation>Được chọn nhiều</translation>
    </message>
    <message id="packages.sample_tag">
        <source>Ví dụ</source>
        <translation>Ví dụ</translation>
    </message>
    <message id="packages.subtitle">
        <source>Các gói khám và tư vấn của phòng khám, chọn theo nhu cầu của bạn.</source>
        <translation>Các gói khám và tư vấn của phòng khám, chọn theo nhu cầu của bạn.</translation>
    </message>
    <message id="packages.title">
        <source>Chăm sóc theo từng giai đoạn</source>
        <translation>Chăm sóc theo từng giai đoạn</translation>
    </message>
    <message id="period_editor.a11y_not_selected">
        <source>%1, chưa đánh dấu</source>
        <translation>%1, chưa đánh dấu</translation>
    </message>
    <message id="period_editor.a11y_selected">
        <source>%1, đã đánh dấu hành kinh</source>
        <translation>%1, đã đánh dấu hành kinh</translation>
    </message>
    <message id="period_editor.subtitle">
        <source>Nhấp vào một ngày để đánh dấu hoặc bỏ đánh dấu ngày hành kinh.</source>
        <translation>Nhấp vào một ngày để đánh dấu hoặc bỏ đánh dấu ngày hành kinh.</translation>
    </message>
    <message id="period_editor.title">
        <source>Ngày hành kinh</source>
        <translation>Ngày hành kinh</translation>
    </message>
    <message id="quit.finishing_reminders">
        <source>Đang hoàn tất lời nhắc để chúng vẫn đến khi LUMÁE đã đóng. LUMÁE sẽ đóng ngay khi xong.</source>
        <translation>Đang hoàn tất lời nhắc để chúng vẫn đến khi LUMÁE đã đóng. LUMÁE sẽ đóng ngay khi xong.</translation>
    </message>
    <message id="quit.reminders_left">
        <source>Hệ thống chưa trả lời nên LUMÁE chưa giao xong lời nhắc. Một số lời nhắc có thể không đến khi LUMÁE đang đóng; lần mở LUMÁE tới sẽ hoàn tất chúng.</source>
        <translation>Hệ thống chưa trả lời nên LUMÁE chưa giao xong lời nhắc. Một số lời nhắc có thể không đến khi LUMÁE đang đóng; lần mở LUMÁE tới sẽ hoàn tất chúng.</translation>
    </message>
    <message id="quit.unsaved.discard">
        <source>Thoát và bỏ thay đổi</source>
        <translation>Thoát và bỏ thay đổi</translation>
    </message>
    <message id="quit.unsaved.retry">
        <source>Thử lưu lại</source>
        <translation>Thử lưu lại</translation>
    </message>
    <message id="quiz.accordion.how_body">
        <source>Bạn trả lời sáu câu hỏi về chu kỳ, cảm nhận và các dấu hiệu gần đây. Ứng dụng so khớp câu trả lời với vài quy tắc đơn giản để gợi ý bước chăm sóc và gói dịch vụ phù hợp. Đây không phải là chẩn đoán.</source>
        <translation>Bạn trả lời sáu câu hỏi về chu kỳ, cảm nhận và các dấu hiệu gần đây. Ứng dụng so khớp câu trả lời với vài quy tắc đơn giản để gợi ý bước chăm sóc và gói dịch vụ phù hợp. Đây không phải là chẩn đoán.</translation>
    </message>
    <message id="quiz.accordion.how_subtitle">
        <source>Sáu câu hỏi ngắn, khoảng một phút</source>
        <translation>Sáu câu hỏi ngắn, khoảng một phút</translation>
    </message>
    <message id="quiz.accordion.how_title">
        <source>Bài đánh giá hoạt động thế nào?</source>
        <translation>Bài đánh giá hoạt động thế nào?</translation>
    </message>
    <message id="quiz.duration.multipleCycles">
        <source>Qua nhiều chu kỳ</source>
        <translation>Qua nhiều chu kỳ</translation>
    </message>
    <message id="quiz.duration.oneToTwoDays">
        <source>Một đến hai ngày</source>
        <translation>Một đến hai ngày</translation>
    </message>
    <message id="quiz.duration.withinOneWeek">
        <source>Trong vòng một tuần</source>
        <translation>Trong vòng một tuần</translation>
    </message>
    <message id="quiz.feeling.comfortable">
        <source>Thoải mái</source>
        <translation>Thoải mái</translation>
    </message>
    <message id="quiz.feeling.noticeableDiscomfort">
        <source>Khó chịu rõ rệt</source>
        <translation>Khó chịu rõ rệt</translation>
    </message>
    <message id="quiz.feeling.tiredOrSensitive">
        <source>Hơi mệt hoặc nhạy cảm</source>
        <translation>Hơi mệt hoặc nhạy cảm</translation>
    </message>
    <message id="quiz.feeling.veryUncomfortable">
        <source>Rất khó chịu</source>
        <translation>Rất khó chịu</translation>
    </message>
    <message id="quiz.local_only_hint">
        <source>Câu trả lời chỉ được lưu trên máy này.</source>
        <translation>Câu trả lời chỉ được lưu trên máy này.</translation>
    </message>
    <message id="quiz.nav_title">
        <source>Tự đánh giá triệu chứng</source>
        <translation>Tự đánh giá triệu chứng</translation>
    </message>
    <message id="quiz.note_label">
        <source>Ghi chú thêm</source>
        <translation>Ghi chú thêm</translation>
    </message>
    <message id="quiz.note_placeholder">
        <source>Điều bạn muốn ghi lại (không bắt buộc)</source>
        <translation>Điều bạn muốn ghi lại (không bắt buộc)</translation>
    </message>
    <message id="quiz.q1.subtitle">
        <source>Chọn mô tả gần nhất với hiện tại.</source>
        <translation>Chọn mô tả gần nhất với hiện tại.</translation>
    </message>
    <message id="quiz.q1.title">
        <source>Bạn đang ở giai đoạn nào của chu kỳ?</source>
        <translation>Bạn đang ở giai đoạn nào của chu kỳ?</translation>
    </message>
    <message id="quiz.q2.subtitle">
        <source>Hãy chọn theo cảm nhận của chính bạn.</source>
        <translation>Hãy chọn theo cảm nhận của chính bạn.</translation>
    </message>
    <message id="quiz.q2.title">
        <source>Nhìn chung, hôm nay bạn thấy thế nào?</source>
        <translation>Nhìn chung, hôm nay bạn thấy thế nào?</translation>
    </message>
    <message id="quiz.q3.subtitle">
        <source>Có thể chọn nhiều dấu hiệu.</source>
        <translation>Có thể chọn nhiều dấu hiệu.</translation>
    </message>
    <message id="quiz.q3.title">
        <source>Gần đây bạn nhận thấy dấu hiệu nào?</source>
        <translation>Gần đây bạn nhận thấy dấu hiệu nào?</translation>
    </message>
    <message id="quiz.q4.subtitle">
        <source>Tính theo lúc khó chịu nhất.</source>
        <translation>Tính theo lúc khó chịu nhất.</translation>
    </message>
    <message id="quiz.q4.title">
        <source>Mức độ khó chịu ra sao?</source>
        <translation>Mức độ khó chịu ra sao?</translation>
    </message>
    <message id="quiz.q5.subtitle">
        <source>Ước lượng là đủ.</source>
        <translation>Ước lượng là đủ.</translation>
    </message>
    <message id="quiz.q5.title">
        <source>Tình trạng này kéo dài bao lâu?</source>
        <translation>Tình trạng này kéo dài bao lâu?</translation>
    </message>
    <message id="quiz.q6.subtitle">
        <source>Chọn nếu có; có thể bỏ trống.</source>
        <translation>Chọn nếu có; có thể bỏ trống.</translation>
    </message>
    <message id="quiz.q6.title">
        <source>Có dấu hiệu cần lưu ý nào không?</source>
        <translation>Có dấu hiệu cần lưu ý nào không?</translation>
    </message>
    <message id="quiz.redflag.faintOrSevereDizziness">
        <source>Ngất hoặc chóng mặt nặng</source>
        <translation>Ngất hoặc chóng mặt nặng</translation>
    </message>
    <message id="quiz.redflag.feverOrChills">
        <source>Sốt hoặc ớn lạnh</source>
        <translation>Sốt hoặc ớn lạnh</translation>
    </message>
    <message id="quiz.redflag.soakingPadsHourly">
        <source>Thấm đẫm băng vệ sinh mỗi giờ</source>
        <translation>Thấm đẫm băng vệ sinh mỗi giờ</translation>
    </message>
    <message id="quiz.redflag.suddenSeverePain">
        <source>Đau dữ dội đột ngột</source>
        <translation>Đau dữ dội đột ngột</translation>
    </message>
    <message id="quiz.result.accordion_scope_body">
        <source>Bài đánh giá dựa trên vài quy tắc đơn giản từ câu trả lời của bạn. Nó không xem xét tiền sử bệnh, thuốc đang dùng hay kết quả xét nghiệm, nên không thể đưa ra chẩn đoán.</source>
        <translation>Bài đánh giá dựa trên vài quy tắc đơn giản từ câu trả lời của bạn. Nó không xem xét tiền sử bệnh, thuốc đang dùng hay kết quả xét nghiệm, nên không thể đưa ra chẩn đoán.</translation>
    </message>
    <message id="quiz.result.accordion_scope_title">
        <source>Bài đánh giá này làm được gì?</source>
        <translation>Bài đánh giá này làm được gì?</translation>
    </message>
    <message id="quiz.result.clear">
        <source>Xoá kết quả</source>
        <translation>Xoá kết quả</translation>
    </message>
    <message id="quiz.result.comfort.headline">
        <source>Chăm sóc để dễ chịu hơn trong chu kỳ</source>
        <translation>Chăm sóc để dễ chịu hơn trong chu kỳ</translation>
    </message>
    <message id="quiz.result.comfort.s1">
        <source>Chườm ấm vùng bụng dưới và nghỉ ngơi đủ.</source>
        <translation>Chườm ấm vùng bụng dưới và nghỉ ngơi đủ.</translation>
    </message>
    <message id="quiz.result.comfort.s2">
        <source>Uống đủ nước và vận động nhẹ nhàng.</source>
        <translation>Uống đủ nước và vận động nhẹ nhàng.</translation>
    </message>
    <message id="quiz.result.comfort.s3">
        <source>Theo dõi xem khó chịu có lặp lại ở các chu kỳ sau không.</source>
        <translation>Theo dõi xem khó chịu có lặp lại ở các chu kỳ sau không.</translation>
    </message>
    <message id="quiz.result.comfort.summary">
        <source>Những khó chịu bạn mô tả khá thường gặp. Vài thói quen chăm sóc có thể giúp bạn thấy nhẹ nhàng hơn.</source>
        <translation>Những khó chịu bạn mô tả khá thường gặp. Vài thói quen chăm sóc có thể giúp bạn thấy nhẹ nhàng hơn.</translation>
    </message>
    <message id="quiz.result.disclaimer">
        <source>Kết quả chỉ mang tính tham khảo, không thay thế chẩn đoán hay tư vấn của bác sĩ.</source>
        <translation>Kết quả chỉ mang tính tham khảo, không thay thế chẩn đoán hay tư vấn của bác sĩ.</translation>
    </message>
    <message id="quiz.result.disclaimer_title">
        <source>Lưu ý quan trọng</source>
        <translation>Lưu ý quan trọng</translation>
    </message>
    <message id="quiz.result.illustrative_badge">
        <source>Kết quả minh hoạ</source>
        <translation>Kết quả minh hoạ</translation>
    </message>
    <message id="quiz.result.intimate.headline">
        <source>Nên kiểm tra sức khoẻ vùng kín</source>
        <translation>Nên kiểm tra sức khoẻ vùng kín</translation>
    </message>
    <message id="quiz.result.intimate.s1">
        <source>Tránh thụt rửa và các sản phẩm vệ sinh có mùi thơm.</source>
        <translation>Tránh thụt rửa và các sản phẩm vệ sinh có mùi thơm.</translation>
    </message>
    <message id="quiz.result.intimate.s2">
        <source>Mặc đồ lót bằng cotton, thoáng khí.</source>
        <translation>Mặc đồ lót bằng cotton, thoáng khí.</translation>
    </message>
    <message id="quiz.result.intimate.s3">
        <source>Đặt lịch khám phụ khoa nếu tình trạng kéo dài quá vài ngày.</source>
        <translation>Đặt lịch khám phụ khoa nếu tình trạng kéo dài quá vài ngày.</translation>
    </message>
    <message id="quiz.result.intimate.summary">
        <source>Khí hư bất thường hoặc ngứa thường có nguyên nhân dễ xử lý, nhưng cần được bác sĩ xác định đúng.</source>
        <translation>Khí hư bất thường hoặc ngứa thường có nguyên nhân dễ xử lý, nhưng cần được bác sĩ xác định đúng.</translation>
    </message>
    <message id="quiz.result.nav_title">
        <source>Kết quả tự đánh giá</source>
        <translation>Kết quả tự đánh giá</translation>
    </message>
    <message id="quiz.result.prompt.headline">
        <source>Nên được bác sĩ khám sớm</source>
        <translation>Nên được bác sĩ khám sớm</translation>
    </message>
    <message id="quiz.result.prompt.s1">
        <source>Đặt lịch khám trong vài ngày tới, sớm hơn nếu dấu hiệu nặng thêm.</source>
        <translation>Đặt lịch khám trong vài ngày tới, sớm hơn nếu dấu hiệu nặng thêm.</translation>
    </message>
    <message id="quiz.result.prompt.s2">
        <source>Ghi lại thời điểm bắt đầu và diễn biến của từng dấu hiệu.</source>
        <translation>Ghi lại thời điểm bắt đầu và diễn biến của từng dấu hiệu.</translation>
    </message>
    <message id="quiz.result.prompt.s3">
        <source>Nếu đau dữ dội, sốt cao hoặc ngất, hãy đến cơ sở cấp cứu ngay.</source>
        <translation>Nếu đau dữ dội, sốt cao hoặc ngất, hãy đến cơ sở cấp cứu ngay.</translation>
    </message>
    <message id="quiz.result.prompt.summary">
        <source>Các dấu hiệu bạn chọn có thể cần được đánh giá trực tiếp. Hãy đặt lịch khám sớm và đừng chờ các dấu hiệu tự hết.</source>
        <translation>Các dấu hiệu bạn chọn có thể cần được đánh giá trực tiếp. Hãy đặt lịch khám sớm và đừng chờ các dấu hiệu tự hết.</translation>
    </message>
    <message id="quiz.result.prompt_callout_body">
        <source>Một số câu trả lời của bạn cần được kiểm tra trực tiếp. Nếu đau dữ dội, sốt cao hoặc ra máu nhiều, hãy đến cơ sở y tế gần nhất ngay.</source>
        <translation>Một số câu trả lời của bạn cần được kiểm tra trực tiếp. Nếu đau dữ dội, sốt cao hoặc ra máu nhiều, hãy đến cơ sở y tế gần nhất ngay.</translation>
    </message>
    <message id="quiz.result.prompt_callout_title">
        <source>Nên gặp bác sĩ sớm</source>
        <translation>Nên gặp bác sĩ sớm</translation>
    </message>
    <message id="quiz.result.related_packages_title">
        <source>Gói dịch vụ liên quan</source>
        <translation>Gói dịch vụ liên quan</translation>
    </message>
    <message id="quiz.result.retake">
        <source>Làm lại</source>
        <translation>Làm lại</translation>
    </message>
    <message id="quiz.result.rhythm.headline">
        <source>Nên theo dõi nhịp chu kỳ</source>
        <translation>Nên theo dõi nhịp chu kỳ</translation>
    </message>
    <message id="quiz.result.rhythm.s1">
        <source>Ghi lại ngày bắt đầu và lượng máu kinh mỗi chu kỳ.</source>
        <translation>Ghi lại ngày bắt đầu và lượng máu kinh mỗi chu kỳ.</translation>
    </message>
    <message id="quiz.result.rhythm.s2">
        <source>Để ý các thay đổi về giấc ngủ, cân nặng và căng thẳng.</source>
        <translation>Để ý các thay đổi về giấc ngủ, cân nặng và căng thẳng.</translation>
    </message>
    <message id="quiz.result.rhythm.s3">
        <source>Cân nhắc khám nội tiết nếu chu kỳ vẫn thất thường.</source>
        <translation>Cân nhắc khám nội tiết nếu chu kỳ vẫn thất thường.</translation>
    </message>
    <message id="quiz.result.rhythm.summary">
        <source>Chu kỳ thất thường hoặc ra máu nhiều có thể liên quan đến nội tiết. Theo dõi thêm vài chu kỳ sẽ giúp bác sĩ đánh giá rõ hơn.</source>
        <translation>Chu kỳ thất thường hoặc ra máu nhiều có thể liên quan đến nội tiết. Theo dõi thêm vài chu kỳ sẽ giúp bác sĩ đánh giá rõ hơn.</translation>
    </message>
    <message id="quiz.result.routine.headline">
        <source>Mọi thứ có vẻ ổn định</source>
        <translation>Mọi thứ có vẻ ổn định</translation>
    </message>
    <message id="quiz.result.routine.s1">
        <source>Tiếp tục ghi nhật ký chu kỳ đều đặn.</source>
        <translation>Tiếp tục ghi nhật ký chu kỳ đều đặn.</translation>
    </message>
    <message id="quiz.result.routine.s2">
        <source>Khám phụ khoa định kỳ mỗi năm một lần.</source>
        <translation>Khám phụ khoa định kỳ mỗi năm một lần.</translation>
    </message>
    <message id="quiz.result.routine.s3">
        <source>Ăn ngủ điều độ và vận động thường xuyên.</source>
        <translation>Ăn ngủ điều độ và vận động thường xuyên.</translation>
    </message>
    <message id="quiz.result.routine.summary">
        <source>Câu trả lời của bạn không cho thấy dấu hiệu đáng lo. Khám định kỳ vẫn là cách tốt để giữ sức khoẻ.</source>
        <translation>Câu trả lời của bạn không cho thấy dấu hiệu đáng lo. Khám định kỳ vẫn là cách tốt để giữ sức khoẻ.</translation>
    </message>
    <message id="quiz.result.row_duration">
        <source>Thời gian</source>
        <translation>Thời gian</translation>
    </message>
    <message id="quiz.result.row_feeling">
        <source>Cảm nhận chung</source>
        <translation>Cảm nhận chung</translation>
    </message>
    <message id="quiz.result.row_note">
        <source>Ghi chú</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="quiz.result.row_severity">
        <source>Mức độ</source>
        <translation>Mức độ</translation>
    </message>
    <message id="quiz.result.row_stage">
        <source>Giai đoạn chu kỳ</source>
        <translation>Giai đoạn chu kỳ</translation>
    </message>
    <message id="quiz.result.row_symptoms">
        <source>Dấu hiệu</source>
        <translation>Dấu hiệu</translation>
    </message>
    <message id="quiz.result.saved_locally">
        <source>Kết quả được lưu riêng trên máy này.</source>
        <translation>Kết quả được lưu riêng trên máy này.</translation>
    </message>
    <message id="quiz.result.section_summary">
        <source>Tóm tắt</source>
        <translation>Tóm tắt</translation>
    </message>
    <message id="quiz.result.suggestions_title">
        <source>Gợi ý cho bạn</source>
        <translation>Gợi ý cho bạn</translation>
    </message>
    <message id="quiz.result.your_answers">
        <source>Câu trả lời của bạn</source>
        <translation>Câu trả lời của bạn</translation>
    </message>
    <message id="quiz.saved_banner_title">
        <source>Xem lại kết quả đã lưu</source>
        <translation>Xem lại kết quả đã lưu</translation>
    </message>
    <message id="quiz.severity.mild">
        <source>Nhẹ</source>
        <translation>Nhẹ</translation>
    </message>
    <message id="quiz.severity.moderate">
        <source>Vừa phải</source>
        <translation>Vừa phải</translation>
    </message>
    <message id="quiz.severity.strong">
        <source>Nặng</source>
        <translation>Nặng</translation>
    </message>
    <message id="quiz.stage.irregularOrLate">
        <source>Kinh không đều hoặc bị trễ</source>
        <translation>Kinh không đều hoặc bị trễ</translation>
    </message>
    <message id="quiz.stage.midCycle">
        <source>Giữa chu kỳ</source>
        <translation>Giữa chu kỳ</translation>
    </message>
    <message id="quiz.stage.onPeriod">
        <source>Đang trong kỳ kinh</source>
        <translation>Đang trong kỳ kinh</translation>
    </message>
    <message id="quiz.stage.postpartumOrOther">
        <source>Sau sinh hoặc tình huống khác</source>
        <translation>Sau sinh hoặc tình huống khác</translation>
    </message>
    <message id="quiz.stage.premenstrual">
        <source>Vài ngày trước kỳ kinh</source>
        <translation>Vài ngày trước kỳ kinh</translation>
    </message>
    <message id="quiz.step_counter">
        <source>Câu %1/%2</source>
        <translation>Câu %1/%2</translation>
    </message>
    <message id="quiz.submit">
        <source>Xem kết quả</source>
        <translation>Xem kết quả</translation>
    </message>
    <message id="quiz.symptom.bloatingOrMoodShift">
        <source>Đầy hơi hoặc thay đổi tâm trạng</source>
        <translation>Đầy hơi hoặc thay đổi tâm trạng</translation>
    </message>
    <message id="quiz.symptom.crampsPelvic">
        <source>Đau bụng dưới hoặc vùng chậu</source>
        <translation>Đau bụng dưới hoặc vùng chậu</translation>
    </message>
    <message id="quiz.symptom.dischargeOrItch">
        <source>Khí hư bất thường hoặc ngứa</source>
        <translation>Khí hư bất thường hoặc ngứa</translation>
    </message>
    <message id="quiz.symptom.fatigueOrHeadache">
        <source>Mệt mỏi hoặc đau đầu</source>
        <translation>Mệt mỏi hoặc đau đầu</translation>
    </message>
    <message id="quiz.symptom.heavyOrProlongedFlow">
        <source>Ra máu nhiều hoặc kéo dài</source>
        <translation>Ra máu nhiều hoặc kéo dài</translation>
    </message>
    <message id="quiz.symptom.irregularTiming">
        <source>Chu kỳ thất thường</source>
        <translation>Chu kỳ thất thường</translation>
    </message>
    <message id="quiz.symptom.noneNoticed">
        <source>Không có dấu hiệu nào</source>
        <translation>Không có dấu hiệu nào</translation>
    </message>
    <message id="quiz.wellness_tag">
        <source>Tham khảo sức khoẻ</source>
        <translation>Tham khảo sức khoẻ</translation>
    </message>
    <message id="reminder.delivery_app">
        <source>Lời nhắc chỉ đến khi LUMÁE đang mở.</source>
        <translation>Lời nhắc chỉ đến khi LUMÁE đang mở.</translation>
    </message>
    <message id="reminder.delivery_refused">
        <source>Hệ thống không nhận được lời nhắc, nên lời nhắc chỉ đến khi LUMÁE đang mở.</source>
        <translation>Hệ thống không nhận được lời nhắc, nên lời nhắc chỉ đến khi LUMÁE đang mở.</translation>
    </message>
    <message id="reminder.delivery_system">
        <source>Lời nhắc vẫn đến cả khi LUMÁE đang đóng.</source>
        <translation>Lời nhắc vẫn đến cả khi LUMÁE đang đóng.</translation>
    </message>
    <message id="reminder.delivery_system_except">
        <source>Lời nhắc vẫn đến cả khi LUMÁE đang đóng, trừ những lời nhắc bạn đã tắt bộ hẹn giờ trong hệ thống (%1): chúng chỉ đến khi LUMÁE đang mở.</source>
        <translation>Lời nhắc vẫn đến cả khi LUMÁE đang đóng, trừ những lời nhắc bạn đã tắt bộ hẹn giờ trong hệ thống (%1): chúng chỉ đến khi LUMÁE đang mở.</translation>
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
    <message id="reminder.status_scheduled_app_only">
        <source>Đã lên lịch nhắc nhở. Chỉ đến khi LUMÁE đang mở: %1.</source>
        <translation>Đã lên lịch nhắc nhở. Chỉ đến khi LUMÁE đang mở: %1.</translation>
    </message>
    <message id="reminders.apply">
        <source>Áp dụng nhắc nhở</source>
        <translation>Áp dụng nhắc nhở</translation>
    </message>
    <message id="reminders.daily">
        <source>Nhắc ghi nhật ký hằng ngày</source>
        <translation>Nhắc ghi nhật ký hằng ngày</translation>
    </message>
    <message id="reminders.default_copy">
        <source>Mặc định lời nhắc được viết kín đáo, để thông báo hiện trên màn hình không để lộ điều gì riêng tư.</source>
        <translation>Mặc định lời nhắc được viết kín đáo, để thông báo hiện trên màn hình không để lộ điều gì riêng tư.</translation>
    </message>
    <message id="reminders.explicit">
        <source>Dùng lời nhắc rõ ràng</source>
        <translation>Dùng lời nhắc rõ ràng</translation>
    </message>
    <message id="reminders.period">
        <source>Nhắc trước kỳ kinh</source>
        <translation>Nhắc trước kỳ kinh</translation>
    </message>
    <message id="reminders.pill">
        <source>Nhắc uống thuốc</source>
        <translation>Nhắc uống thuốc</translation>
    </message>
    <message id="reminders.section">
        <source>Chọn lời nhắc</source>
        <translation>Chọn lời nhắc</translation>
    </message>
    <message id="reminders.time">
        <source>Giờ nhắc</source>
        <translation>Giờ nhắc</translation>
    </message>
    <message id="reminders.time_hour">
        <source>Giờ nhắc: giờ</source>
        <translation>Giờ nhắc: giờ</translation>
    </message>
    <message id="reminders.time_minute">
        <source>Giờ nhắc: phút</source>
        <translation>Giờ nhắc: phút</translation>
    </message>
    <message id="reminders.title">
        <source>Nhắc nhở</source>
        <translation>Nhắc nhở</translation>
    </message>
    <message id="report.a11y.back">
        <source>Quay lại</source>
        <translation>Quay lại</translation>
    </message>
    <message id="report.a11y.close">
        <source>Đóng</source>
        <translation>Đóng</translation>
    </message>
    <message id="report.a11y.dismiss">
        <source>Bỏ ảnh chụp màn hình</source>
        <translation>Bỏ ảnh chụp màn hình</translation>
    </message>
    <message id="report.a11y.remove_shot">
        <source>Gỡ ảnh này</source>
        <translation>Gỡ ảnh này</translation>
    </message>
    <message id="report.a11y.shot_number">
        <source>Ảnh %1</source>
        <translation>Ảnh %1</translation>
    </message>
    <message id="report.a11y.thumbnail">
        <source>Ảnh chụp màn hình vừa chụp</source>
        <translation>Ảnh chụp màn hình vừa chụp</translation>
    </message>
    <message id="report.action.bug.subtitle">
        <source>Gửi kèm ảnh để chúng tôi sửa nhanh hơn</source>
        <translation>Gửi kèm ảnh để chúng tôi sửa nhanh hơn</translation>
    </message>
    <message id="report.action.bug.title">
        <source>Báo lỗi</source>
        <translation>Báo lỗi</translation>
    </message>
    <message id="report.action.save.subtitle">
        <source>Giữ ảnh trên máy của bạn</source>
        <translation>Giữ ảnh trên máy của bạn</translation>
    </message>
    <message id="report.action.save.title">
        <source>Lưu vào thư mục Ảnh</source>
        <translation>Lưu vào thư mục Ảnh</translation>
    </message>
    <message id="report.action.share.subtitle">
        <source>Sao chép hoặc lưu ảnh để gửi đi</source>
        <translation>Sao chép hoặc lưu ảnh để gửi đi</translation>
    </message>
    <message id="report.action.share.title">
        <source>Chia sẻ</source>
        <translation>Chia sẻ</translation>
    </message>
    <message id="report.add_image">
        <source>Thêm ảnh</source>
        <translation>Thêm ảnh</translation>
    </message>
    <message id="report.attached_header">
        <source>ẢNH ĐÍNH KÈM</source>
        <translation>ẢNH ĐÍNH KÈM</translation>
    </message>
    <message id="report.dictate">
        <source>Đọc</source>
        <translation>Đọc</translation>
    </message>
    <message id="report.dictate_hint">
        <source>Bật tính năng gõ bằng giọng nói của bộ gõ %1 (nếu bộ gõ có) rồi nói để nhập nội dung.</source>
        <translation>Bật tính năng gõ bằng giọng nói của bộ gõ %1 (nếu bộ gõ có) rồi nói để nhập nội dung.</translation>
    </message>
    <message id="report.first_sentence_hint">
        <source>Câu đầu tiên sẽ là tiêu đề của báo cáo.</source>
        <translation>Câu đầu tiên sẽ là tiêu đề của báo cáo.</translation>
    </message>
    <message id="report.form.title_bug">
        <source>Báo lỗi</source>
        <translation>Báo lỗi</translation>
    </message>
    <message id="report.form.title_idea">
        <source>Góp ý tính năng</source>
        <translation>Góp ý tính năng</translation>
    </message>
    <message id="report.no_screenshots">
        <source>Chưa có ảnh nào. Bạn có thể thêm ảnh từ máy.</source>
        <translation>Chưa có ảnh nào. Bạn có thể thêm ảnh từ máy.</translation>
    </message>
    <message id="report.picker.images">
        <source>Ảnh</source>
        <translation>Ảnh</translation>
    </message>
    <message id="report.picker.open">
        <source>Mở</source>
        <translation>Mở</translation>
    </message>
    <message id="report.picker.too_large">
        <source>Không thêm được %1: mỗi ảnh chỉ được tối đa %2 MB.</source>
        <translation>Không thêm được %1: mỗi ảnh chỉ được tối đa %2 MB.</translation>
    </message>
    <message id="report.placeholder.bug">
        <source>Điều gì đã xảy ra? Bạn đang làm gì lúc đó?</source>
        <translation>Điều gì đã xảy ra? Bạn đang làm gì lúc đó?</translation>
    </message>
    <message id="report.placeholder.idea">
        <source>Bạn mong ứng dụng có thêm điều gì?</source>
        <translation>Bạn mong ứng dụng có thêm điều gì?</translation>
    </message>
    <message id="report.privacy_note">
        <source>Báo cáo chỉ gồm nội dung bạn viết, ảnh đính kèm, phiên bản ứng dụng, thiết bị và ngôn ngữ. Nhật ký chu kỳ của bạn không bao giờ được gửi đi.</source>
        <translation>Báo cáo chỉ gồm nội dung bạn viết, ảnh đính kèm, phiên bản ứng dụng, thiết bị và ngôn ngữ. Nhật ký chu kỳ của bạn không bao giờ được gửi đi.</translation>
    </message>
    <message id="report.save_draft">
        <source>Lưu nháp</source>
        <translation>Lưu nháp</translation>
    </message>
    <message id="report.send">
        <source>Gửi</source>
        <translation>Gửi</translation>
    </message>
    <message id="report.sending">
        <source>Đang gửi…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message id="report.settings_draft_badge">
        <source>BẢN NHÁP</source>
        <translation>BẢN NHÁP</translation>
    </message>
    <message id="report.settings_entry">
        <source>Báo lỗi hoặc góp ý</source>
        <translation>Báo lỗi hoặc góp ý</translation>
    </message>
    <message id="report.settings_queued_count" numerus="yes">
        <source>%1 báo cáo đang chờ gửi</source>
        <translation>
            <numerusform>%1 báo cáo đang chờ gửi</numerusform>
        </translation>
    </message>
    <message id="report.share.copy">
        <source>Sao chép vào bộ nhớ tạm</source>
        <translation>Sao chép vào bộ nhớ tạm</translation>
    </message>
    <message id="report.share.copy_hint">
        <source>Dán ảnh mới nhất vào bất kỳ ứng dụng nào</source>
        <translation>Dán ảnh mới nhất vào bất kỳ ứng dụng nào</translation>
    </message>
    <message id="report.share.done">
        <source>Xong</source>
        <translation>Xong</translation>
    </message>
    <message id="report.share.save">
        <source>Lưu vào thư mục</source>
        <translation>Lưu vào thư mục</translation>
    </message>
    <message id="report.share.save_hint">
        <source>Lưu tất cả ảnh vào thư mục Tải về rồi mở thư mục đó</source>
        <translation>Lưu tất cả ảnh vào thư mục Tải về rồi mở thư mục đó</translation>
    </message>
    <message id="report.share.title">
        <source>Chia sẻ ảnh chụp màn hình</source>
        <translation>Chia sẻ ảnh chụp màn hình</translation>
    </message>
    <message id="report.sheet.subtitle">
        <source>Bạn muốn làm gì với ảnh vừa chụp?</source>
        <translation>Bạn muốn làm gì với ảnh vừa chụp?</translation>
    </message>
    <message id="report.sheet.title">
        <source>Ảnh chụp màn hình</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message id="report.toast.draft_failed">
        <source>Không lưu được bản nháp. Báo cáo vẫn còn trong biểu mẫu.</source>
        <translation>Không lưu được bản nháp. Báo cáo vẫn còn trong biểu mẫu.</translation>
    </message>
    <message id="report.toast.draft_saved">
        <source>Đã lưu bản nháp.</source>
        <translation>Đã lưu bản nháp.</translation>
    </message>
    <message id="report.toast.draft_too_large">
        <source>Bản nháp quá dài để lưu. Hãy rút ngắn nội dung rồi thử lại; báo cáo vẫn còn trong biểu mẫu.</source>
        <translation>Bản nháp quá dài để lưu. Hãy rút ngắn nội dung rồi thử lại; báo cáo vẫn còn trong biểu mẫu.</translation>
    </message>
    <message id="report.toast.photos_denied">
        <source>Không lưu được ảnh. Hãy kiểm tra quyền truy cập thư mục Ảnh.</source>
        <translation>Không lưu được ảnh. Hãy kiểm tra quyền truy cập thư mục Ảnh.</translation>
    </message>
    <message id="report.toast.queue_failed">
        <source>Không gửi được và cũng không lưu được để gửi lại. Báo cáo vẫn còn trong biểu mẫu.</source>
        <translation>Không gửi được và cũng không lưu được để gửi lại. Báo cáo vẫn còn trong biểu mẫu.</translation>
    </message>
    <message id="report.toast.queued">
        <source>Chưa gửi được. Báo cáo đã được lưu và sẽ tự gửi lại sau.</source>
        <translation>Chưa gửi được. Báo cáo đã được lưu và sẽ tự gửi lại sau.</translation>
    </message>
    <message id="report.toast.queued_sent">
        <source>Đã gửi các báo cáo đang chờ.</source>
        <translation>Đã gửi các báo cáo đang chờ.</translation>
    </message>
    <message id="report.toast.saved_photos" numerus="yes">
        <source>Đã lưu %1 ảnh chụp màn hình vào thư mục Ảnh.</source>
        <translation>
            <numerusform>Đã lưu %1 ảnh chụp màn hình vào thư mục Ảnh.</numerusform>
        </translation>
    </message>
    <message id="report.toast.sent">
        <source>Đã gửi báo cáo. Cảm ơn bạn!</source>
        <translation>Đã gửi báo cáo. Cảm ơn bạn!</translation>
    </message>
    <message id="report.type.bug">
        <source>Lỗi</source>
        <translation>Lỗi</translation>
    </message>
    <message id="report.type.idea">
        <source>Ý tưởng</source>
        <translation>Ý tưởng</translation>
    </message>
    <message id="settings.about_line">
        <source>Phiên bản %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message id="settings.check_updates">
        <source>Kiểm tra cập nhật</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message id="settings.checking_updates">
        <source>Đang kiểm tra…</source>
        <translation>Đang kiểm tra…</translation>
    </message>
    <message id="settings.current_version_label">
        <source>Phiên bản hiện tại</source>
        <translation>Phiên bản hiện tại</translation>
    </message>
    <message id="settings.debug_badge">
        <source>GỠ LỖI</source>
        <translation>GỠ LỖI</translation>
    </message>
    <message id="settings.debug_gallery_subtitle">
        <source>Xem mọi thành phần thiết kế với dữ liệu mẫu.</source>
        <translation>Xem mọi thành phần thiết kế với dữ liệu mẫu.</translation>
    </message>
    <message id="settings.encrypted_label">
        <source>Nhật ký được mã hoá trên máy này</source>
        <translation>Nhật ký được mã hoá trên máy này</translation>
    </message>
    <message id="settings.focus">
        <source>Mục tiêu</source>
        <translation>Mục tiêu</translation>
    </message>
    <message id="settings.hormonal">
        <source>Đang dùng biện pháp tránh thai nội tiết</source>
        <translation>Đang dùng biện pháp tránh thai nội tiết</translation>
    </message>
    <message id="settings.language_footer">
        <source>Ngôn ngữ được áp dụng ngay cho toàn bộ ứng dụng và các lời nhắc.</source>
        <translation>Ngôn ngữ được áp dụng ngay cho toàn bộ ứng dụng và các lời nhắc.</translation>
    </message>
    <message id="settings.language_label">
        <source>Ngôn ngữ hiển thị</source>
        <translation>Ngôn ngữ hiển thị</translation>
    </message>
    <message id="settings.lock_app">
        <source>Khoá ứng dụng ngay</source>
        <translation>Khoá ứng dụng ngay</translation>
    </message>
    <message id="settings.open_component_gallery">
        <source>Bộ thành phần giao diện</source>
        <translation>Bộ thành phần giao diện</translation>
    </message>
    <message id="settings.pin_confirm">
        <source>Nhập lại mã PIN</source>
        <translation>Nhập lại mã PIN</translation>
    </message>
    <message id="settings.pin_create">
        <source>Nhập mã PIN mới</source>
        <translation>Nhập mã PIN mới</translation>
    </message>
    <message id="settings.pin_enabled">
        <source>Đã bật mã PIN</source>
        <translation>Đã bật mã PIN</translation>
    </message>
    <message id="settings.pin_save">
        <source>Lưu mã PIN</source>
        <translation>Lưu mã PIN</translation>
    </message>
    <message id="settings.pin_sheet_section">
        <source>Mã PIN gồm 6 chữ số</source>
        <translation>Mã PIN gồm 6 chữ số</translation>
    </message>
    <message id="settings.pin_sheet_title">
        <source>Đặt mã PIN</source>
        <translation>Đặt mã PIN</translation>
    </message>
    <message id="settings.predictions_note">
        <source>Dự đoán dựa trên các chu kỳ bạn đã ghi và sẽ chính xác hơn khi bạn ghi thêm.</source>
        <translation>Dự đoán dựa trên các chu kỳ bạn đã ghi và sẽ chính xác hơn khi bạn ghi thêm.</translation>
    </message>
    <message id="settings.privacy_note">
        <source>Dữ liệu chu kỳ chỉ nằm trên máy của bạn và không bao giờ được gửi đi.</source>
        <translation>Dữ liệu chu kỳ chỉ nằm trên máy của bạn và không bao giờ được gửi đi.</translation>
    </message>
    <message id="settings.reminders_link">
        <source>Cài đặt nhắc nhở</source>
        <translation>Cài đặt nhắc nhở</translation>
    </message>
    <message id="settings.report_problem">
        <source>Gửi chẩn đoán kỹ thuật</source>
        <translation>Gửi chẩn đoán kỹ thuật</translation>
    </message>
    <message id="settings.section.baseline">
        <source>Chu kỳ của bạn</source>
        <translation>Chu kỳ của bạn</translation>
    </message>
    <message id="settings.section.debug">
        <source>Dành cho nhà phát triển</source>
        <translation>Dành cho nhà phát triển</translation>
    </message>
    <message id="settings.section.language">
        <source>Ngôn ngữ</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settings.section.predictions">
        <source>Về dự đoán</source>
        <translation>Về dự đoán</translation>
    </message>
    <message id="settings.section.privacy">
        <source>Quyền riêng tư</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message id="settings.section.reminders">
        <source>Nhắc nhở</source>
        <translation>Nhắc nhở</translation>
    </message>
    <message id="settings.section.support">
        <source>Hỗ trợ</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message id="settings.section.updates">
        <source>Cập nhật</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="settings.setup_pin">
        <source>Đặt mã PIN</source>
        <translation>Đặt mã PIN</translation>
    </message>
    <message id="settings.stepper_cycle" numerus="yes">
        <source>Độ dài chu kỳ: %1 ngày</source>
        <translation>
            <numerusform>Độ dài chu kỳ: %1 ngày</numerusform>
        </translation>
    </message>
    <message id="settings.stepper_period" numerus="yes">
        <source>Số ngày hành kinh: %1 ngày</source>
        <translation>
            <numerusform>Số ngày hành kinh: %1 ngày</numerusform>
        </translation>
    </message>
    <message id="settings.title">
        <source>Cài đặt</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="staff.home.manager_rbac_note">
        <source>Quản lý có thể xem và thay đổi mọi hồ sơ, đơn gói và nhắc việc.</source>
        <translation>Quản lý có thể xem và thay đổi mọi hồ sơ, đơn gói và nhắc việc.</translation>
    </message>
    <message id="staff.home.permissions_title">
        <source>Quyền của vai trò này</source>
        <translation>Quyền của vai trò này</translation>
    </message>
    <message id="staff.home.personal_tracker">
        <source>Chuyển sang nhật ký cá nhân</source>
        <translation>Chuyển sang nhật ký cá nhân</translation>
    </message>
    <message id="staff.home.queue_title">
        <source>Hàng đợi lịch hẹn</source>
        <translation>Hàng đợi lịch hẹn</translation>
    </message>
    <message id="staff.home.return_to_clinic">
        <source>Quay lại không gian phòng khám</source>
        <translation>Quay lại không gian phòng khám</translation>
    </message>
    <message id="staff.home.title">
        <source>Hôm nay tại phòng khám</source>
        <translation>Hôm nay tại phòng khám</translation>
    </message>
    <message id="staff.metric.active_appts">
        <source>Lịch hẹn đang mở</source>
        <translation>Lịch hẹn đang mở</translation>
    </message>
    <message id="staff.metric.customers">
        <source>Khách hàng</source>
        <translation>Khách hàng</translation>
    </message>
    <message id="staff.metric.pending_reminders">
        <source>Nhắc việc chờ xử lý</source>
        <translation>Nhắc việc chờ xử lý</translation>
    </message>
    <message id="staff.metric.unread_chat">
        <source>Tin nhắn chưa đọc</source>
        <translation>Tin nhắn chưa đọc</translation>
    </message>
    <message id="staff.tab.customers">
        <source>Khách hàng</source>
        <translation>Khách hàng</translation>
    </message>
    <message id="staff.tab.ops">
        <source>Vận hành</source>
        <translation>Vận hành</translation>
    </message>
    <message id="staff.tab.queue">
        <source>Hàng chờ</source>
        <translation>Hàng chờ</translation>
    </message>
    <message id="staff.tab.support">
        <source>Hỗ trợ</source>
        <translation>Hỗ trợ</translation>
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
    <message id="tag.Backache">
        <source>Đau lưng</source>
        <translation>Đau lưng</translation>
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
    <message id="tag.Creamy">
        <source>Dạng kem</source>
        <translation>Dạng kem</translation>
    </message>
    <message id="tag.Dry">
        <source>Khô</source>
        <translation>Khô</translation>
    </message>
    <message id="tag.Egg white">
        <source>Như lòng trắng trứng</source>
        <translation>Như lòng trắng trứng</translation>
    </message>
    <message id="tag.Energetic">
        <source>Tràn đầy năng lượng</source>
        <translation>Tràn đầy năng lượng</translation>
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
    <message id="tag.High libido">
        <source>Ham muốn cao</source>
        <translation>Ham muốn cao</translation>
    </message>
    <message id="tag.Irritable">
        <source>Cáu kỉnh</source>
        <translation>Cáu kỉnh</translation>
    </message>
    <message id="tag.Low libido">
        <source>Ham muốn thấp</source>
        <translation>Ham muốn thấp</translation>
    </message>
    <message id="tag.Low mood">
        <source>Buồn bã</source>
        <translation>Buồn bã</translation>
    </message>
    <message id="tag.Nausea">
        <source>Buồn nôn</source>
        <translation>Buồn nôn</translation>
    </message>
    <message id="tag.Pill late">
        <source>Uống thuốc muộn</source>
        <translation>Uống thuốc muộn</translation>
    </message>
    <message id="tag.Pill missed">
        <source>Quên uống thuốc</source>
        <translation>Quên uống thuốc</translation>
    </message>
    <message id="tag.Pill taken">
        <source>Đã uống thuốc</source>
        <translation>Đã uống thuốc</translation>
    </message>
    <message id="tag.Protected sex">
        <source>Quan hệ có bảo vệ</source>
        <translation>Quan hệ có bảo vệ</translation>
    </message>
    <message id="tag.Sensitive">
        <source>Nhạy cảm</source>
        <translation>Nhạy cảm</translation>
    </message>
    <message id="tag.Sticky">
        <source>Dính</source>
        <translation>Dính</translation>
    </message>
    <message id="tag.Tender breasts">
        <source>Căng ngực</source>
        <translation>Căng ngực</translation>
    </message>
    <message id="tag.Unprotected sex">
        <source>Quan hệ không bảo vệ</source>
        <translation>Quan hệ không bảo vệ</translation>
    </message>
    <message id="tag.Watery">
        <source>Loãng</source>
        <translation>Loãng</translation>
    </message>
    <message id="today.checkin_subtitle">
        <source>Nhấp để ghi nhanh</source>
        <translation>Nhấp để ghi nhanh</translation>
    </message>
    <message id="today.checkin_title">
        <source>Hôm nay bạn thế nào?</source>
        <translation>Hôm nay bạn thế nào?</translation>
    </message>
    <message id="today.clinic_packages_subtitle">
        <source>Xem các gói chăm sóc chu kỳ, da và sức khoẻ phụ khoa</source>
        <translation>Xem các gói chăm sóc chu kỳ, da và sức khoẻ phụ khoa</translation>
    </message>
    <message id="today.clinic_packages_title">
        <source>Gói dịch vụ</source>
        <translation>Gói dịch vụ</translation>
    </message>
    <message id="today.clinic_quiz_subtitle">
        <source>Sáu câu hỏi ngắn để gợi ý gói phù hợp với bạn</source>
        <translation>Sáu câu hỏi ngắn để gợi ý gói phù hợp với bạn</translation>
    </message>
    <message id="today.clinic_quiz_title">
        <source>Trắc nghiệm triệu chứng</source>
        <translation>Trắc nghiệm triệu chứng</translation>
    </message>
    <message id="today.clinic_section_title">
        <source>Phòng khám LUMÁE</source>
        <translation>Phòng khám LUMÁE</translation>
    </message>
    <message id="today.day_number">
        <source>Ngày %1</source>
        <translation>Ngày %1</translation>
    </message>
    <message id="today.delayed_period_note">
        <source>Kỳ kinh đến muộn hơn dự kiến. Nếu bạn lo lắng, hãy hỏi ý kiến bác sĩ.</source>
        <translation>Kỳ kinh đến muộn hơn dự kiến. Nếu bạn lo lắng, hãy hỏi ý kiến bác sĩ.</translation>
    </message>
    <message id="today.edit_log">
        <source>Ghi chi tiết</source>
        <translation>Ghi chi tiết</translation>
    </message>
    <message id="today.edit_period">
        <source>Sửa kỳ kinh</source>
        <translation>Sửa kỳ kinh</translation>
    </message>
    <message id="today.empty_cycle_hint">
        <source>Ghi ngày bắt đầu kỳ kinh để xem chu kỳ của bạn.</source>
        <translation>Ghi ngày bắt đầu kỳ kinh để xem chu kỳ của bạn.</translation>
    </message>
    <message id="today.est_range">
        <source>Dự kiến: %1</source>
        <translation>Dự kiến: %1</translation>
    </message>
    <message id="today.hello">
        <source>Xin chào</source>
        <translation>Xin chào</translation>
    </message>
    <message id="today.jump_today_hint">
        <source>Quay về hôm nay</source>
        <translation>Quay về hôm nay</translation>
    </message>
    <message id="today.log_date_a11y">
        <source>Nhật ký ngày %1</source>
        <translation>Nhật ký ngày %1</translation>
    </message>
    <message id="today.log_period">
        <source>Ghi kỳ kinh</source>
        <translation>Ghi kỳ kinh</translation>
    </message>
    <message id="today.log_selected_date">
        <source>Ghi nhận ngày đã chọn</source>
        <translation>Ghi nhận ngày đã chọn</translation>
    </message>
    <message id="today.log_today">
        <source>Ghi nhận hôm nay</source>
        <translation>Ghi nhận hôm nay</translation>
    </message>
    <message id="today.next_period_many">
        <source>Còn khoảng %1 ngày đến kỳ kinh</source>
        <translation>Còn khoảng %1 ngày đến kỳ kinh</translation>
    </message>
    <message id="today.next_period_one">
        <source>Kỳ kinh có thể đến trong hôm nay hoặc ngày mai</source>
        <translation>Kỳ kinh có thể đến trong hôm nay hoặc ngày mai</translation>
    </message>
    <message id="today.of_your_cycle">
        <source>của chu kỳ</source>
        <translation>của chu kỳ</translation>
    </message>
    <message id="today.period_window_range">
        <source>Khoảng dự kiến kỳ kinh: %1</source>
        <translation>Khoảng dự kiến kỳ kinh: %1</translation>
    </message>
    <message id="today.private_note">
        <source>Nhật ký chỉ lưu trên máy này, được mã hoá.</source>
        <translation>Nhật ký chỉ lưu trên máy này, được mã hoá.</translation>
    </message>
    <message id="today.ring_hint">
        <source>Mở trình sửa kỳ kinh cho ngày này</source>
        <translation>Mở trình sửa kỳ kinh cho ngày này</translation>
    </message>
    <message id="today.uncertain_note">
        <source>Dự đoán còn chưa chắc chắn; càng ghi nhiều chu kỳ, dự đoán càng chính xác.</source>
        <translation>Dự đoán còn chưa chắc chắn; càng ghi nhiều chu kỳ, dự đoán càng chính xác.</translation>
    </message>
    <message id="today.week.next_a11y">
        <source>Tuần sau</source>
        <translation>Tuần sau</translation>
    </message>
    <message id="today.week.prev_a11y">
        <source>Tuần trước</source>
        <translation>Tuần trước</translation>
    </message>
    <message id="today.window_passed">
        <source>Đã qua khoảng dự kiến của kỳ kinh</source>
        <translation>Đã qua khoảng dự kiến của kỳ kinh</translation>
    </message>
    <message id="unavailable.a11y.report_hint">
        <source>Mở màn hình chẩn đoán.</source>
        <translation>Mở màn hình chẩn đoán.</translation>
    </message>
    <message id="unavailable.a11y.retry_hint">
        <source>Mở lại nhật ký.</source>
        <translation>Mở lại nhật ký.</translation>
    </message>
    <message id="unavailable.description">
        <source>Không thể mở nhật ký đã mã hoá trên thiết bị này. Không có gì bị thay đổi hay xoá. Hãy thử lại, hoặc gửi báo cáo chẩn đoán.</source>
        <translation>Không thể mở nhật ký đã mã hoá trên thiết bị này. Không có gì bị thay đổi hay xoá. Hãy thử lại, hoặc gửi báo cáo chẩn đoán.</translation>
    </message>
    <message id="unavailable.elsewhere_description">
        <source>Vessora đang được mở trong một cửa sổ hoặc phiên đăng nhập khác trên máy tính này. Để không mất dữ liệu, cửa sổ này không đọc và không lưu gì. Khi Vessora ở đó được đóng lại, cửa sổ này sẽ tự mở nhật ký của bạn.</source>
        <translation>Vessora đang được mở trong một cửa sổ hoặc phiên đăng nhập khác trên máy tính này. Để không mất dữ liệu, cửa sổ này không đọc và không lưu gì. Khi Vessora ở đó được đóng lại, cửa sổ này sẽ tự mở nhật ký của bạn.</translation>
    </message>
    <message id="unavailable.elsewhere_title">
        <source>Vessora đang mở ở nơi khác</source>
        <translation>Vessora đang mở ở nơi khác</translation>
    </message>
    <message id="unavailable.keyring_description">
        <source>Nhật ký của bạn được mã hoá bằng một khoá cất trong kho khoá của máy tính, nơi hệ thống lưu mật khẩu. Hãy mở khoá kho hoặc cho phép truy cập khi được hỏi, rồi thử lại. Nếu máy chưa có kho khoá nào, hãy cài một kho khoá rồi đăng nhập lại. Không có gì bị thay đổi hay xoá.</source>
        <translation>Nhật ký của bạn được mã hoá bằng một khoá cất trong kho khoá của máy tính, nơi hệ thống lưu mật khẩu. Hãy mở khoá kho hoặc cho phép truy cập khi được hỏi, rồi thử lại. Nếu máy chưa có kho khoá nào, hãy cài một kho khoá rồi đăng nhập lại. Không có gì bị thay đổi hay xoá.</translation>
    </message>
    <message id="unavailable.keyring_title">
        <source>Cần có kho khoá của máy tính</source>
        <translation>Cần có kho khoá của máy tính</translation>
    </message>
    <message id="unavailable.lock_file_description">
        <source>Mục “instance.lock” trong thư mục dữ liệu của Vessora (%1) không phải là tệp khoá mà Vessora dùng được và cũng không thể thay thế, nên cửa sổ này không đọc và không lưu gì. Nếu Vessora không đang mở ở nơi nào khác, hãy chuyển mục đó ra khỏi thư mục, rồi mở lại Vessora.</source>
        <translation>Mục “instance.lock” trong thư mục dữ liệu của Vessora (%1) không phải là tệp khoá mà Vessora dùng được và cũng không thể thay thế, nên cửa sổ này không đọc và không lưu gì. Nếu Vessora không đang mở ở nơi nào khác, hãy chuyển mục đó ra khỏi thư mục, rồi mở lại Vessora.</translation>
    </message>
    <message id="unavailable.lock_file_title">
        <source>Vessora không dùng được tệp khoá của mình</source>
        <translation>Vessora không dùng được tệp khoá của mình</translation>
    </message>
    <message id="unavailable.report">
        <source>Gửi báo cáo chẩn đoán</source>
        <translation>Gửi báo cáo chẩn đoán</translation>
    </message>
    <message id="unavailable.retry">
        <source>Thử lại</source>
        <translation>Thử lại</translation>
    </message>
    <message id="unavailable.title">
        <source>Không mở được nhật ký</source>
        <translation>Không mở được nhật ký</translation>
    </message>
    <message id="unavailable.unwritable_description">
        <source>Thư mục chứa nhật ký và các tệp của Vessora (%1) đang chỉ cho đọc, đã đầy hoặc không thuộc về tài khoản của bạn, nên cửa sổ này không đọc và không lưu gì. Hãy giải phóng dung lượng ổ đĩa hoặc cho phép ghi vào thư mục đó, rồi mở lại Vessora.</source>
        <translation>Thư mục chứa nhật ký và các tệp của Vessora (%1) đang chỉ cho đọc, đã đầy hoặc không thuộc về tài khoản của bạn, nên cửa sổ này không đọc và không lưu gì. Hãy giải phóng dung lượng ổ đĩa hoặc cho phép ghi vào thư mục đó, rồi mở lại Vessora.</translation>
    </message>
    <message id="unavailable.unwritable_title">
        <source>Vessora không thể ghi vào thư mục dữ liệu</source>
        <translation>Vessora không thể ghi vào thư mục dữ liệu</translation>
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
    <message id="update.status.offline">
        <source>Không kiểm tra được. Hãy thử lại khi có mạng.</source>
        <translation>Không kiểm tra được. Hãy thử lại khi có mạng.</translation>
    </message>
    <message id="update.status.up_to_date">
        <source>Bạn đang dùng phiên bản mới nhất.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message id="wellness.disclaimer">
        <source>LUMÁE giúp bạn theo dõi sức khoẻ, không thay thế chẩn đoán hay lời khuyên của bác sĩ.</source>
        <translation>LUMÁE giúp bạn theo dõi sức khoẻ, không thay thế chẩn đoán hay lời khuyên của bác sĩ.</translation>
    </message>
</context>
</TS>
