#include "clinic-staff/CustomerPipelineModel.h"


namespace vessora::clinic_staff {

using namespace vessora::clinic;

namespace {

enum PipelineRole {
    KeyRole = Qt::UserRole + 1,
    IdentifierRole,
    FullNameRole,
    ContactLineRole,
    StatusKeyRole,
    StatusHighlightedRole,
    AssignedStaffNameRole,
    StaffNotesRole,
    ShowsNotesRole,
    PipelineRoleEnd,
};

} // namespace

void CustomerPipelineModel::setCustomers(const QList<CustomerProfileRecord> &customers,
                                         std::optional<CustomerPipelineStatus> filter, core::AppLanguage language)
{
    std::vector<qsizetype> rows;
    for (qsizetype i = 0; i < customers.size(); ++i) {
        if (!filter || customers.at(i).status == *filter)
            rows.push_back(i);
    }
    // The same customers in the same order: change in place the cards whose texts moved.
    bool sameShape = rows.size() == m_rows.size();
    for (std::size_t i = 0; sameShape && i < rows.size(); ++i)
        sameShape = customers.at(rows[i]).id == m_customers.at(m_rows[i]).id;
    if (sameShape) {
        const bool languageMoved = language != m_language;
        const QList<CustomerProfileRecord> previous = m_customers;
        const std::vector<qsizetype> previousRows = m_rows;
        m_customers = customers;
        m_rows = std::move(rows);
        m_language = language;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (!languageMoved && customers.at(m_rows[i]) == previous.at(previousRows[i]))
                continue;
            emit dataChanged(index(int(i)), index(int(i)));
        }
        return;
    }
    const bool countMoved = rows.size() != m_rows.size();
    beginResetModel();
    m_customers = customers;
    m_rows = std::move(rows);
    m_language = language;
    endResetModel();
    if (countMoved)
        emit countChanged();
}

int CustomerPipelineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CustomerPipelineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    return value(m_customers.at(m_rows[std::size_t(index.row())]), role);
}

QVariant CustomerPipelineModel::value(const CustomerProfileRecord &c, int role) const
{
    switch (role) {
    case KeyRole:
        return c.id;
    case IdentifierRole:
        return QStringLiteral("crmEdit-") + c.id;
    case FullNameRole:
        return c.fullName;
    case ContactLineRole:
        return c.phone + QStringLiteral(" · ")
               + core::localizedFormat(QStringLiteral("clinic.crm.birthday_prefix"), m_language, c.birthdayMMDD);
    case StatusKeyRole:
        return labelKey(c.status);
    case StatusHighlightedRole:
        return c.status == CustomerPipelineStatus::inService || c.status == CustomerPipelineStatus::followUp;
    case AssignedStaffNameRole:
        return c.assignedStaffName;
    case StaffNotesRole:
        return c.staffNotes;
    case ShowsNotesRole:
        return !c.staffNotes.isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> CustomerPipelineModel::roleNames() const
{
    return {{KeyRole, "key"},
            {IdentifierRole, "identifier"},
            {FullNameRole, "fullName"},
            {ContactLineRole, "contactLine"},
            {StatusKeyRole, "statusKey"},
            {StatusHighlightedRole, "statusHighlighted"},
            {AssignedStaffNameRole, "assignedStaffName"},
            {StaffNotesRole, "staffNotes"},
            {ShowsNotesRole, "showsNotes"}};
}

QVariantMap CustomerPipelineModel::row(int index) const
{
    QVariantMap out;
    if (index < 0 || index >= count())
        return out;
    const CustomerProfileRecord &c = m_customers.at(m_rows[std::size_t(index)]);
    const QHash<int, QByteArray> names = roleNames();
    for (int role = KeyRole; role < PipelineRoleEnd; ++role)
        out.insert(QString::fromLatin1(names.value(role)), value(c, role));
    return out;
}

QList<QVariantMap> CustomerPipelineModel::rows() const
{
    QList<QVariantMap> out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(row(i));
    return out;
}

} // namespace vessora::clinic_staff

#include "moc_CustomerPipelineModel.cpp"
