<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name></name>
    <message id="root.placeholder">
        <source>Nhật ký của bạn đang được chuẩn bị.</source>
        <translation>Nhật ký của bạn đang được chuẩn bị.</translation>
    </message>
</context>
</TS>
