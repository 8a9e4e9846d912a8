#pragma once

#include <QSpinBox>

inline namespace platform {

/// A spin box that steps through texts. Its value is the index of the one shown; typing the beginning of a
/// text picks it.
class ListSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit ListSpinBox(QStringList texts, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QString textFromValue(int value) const override { return m_texts.value(value); }
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    int indexStartingWith(const QString& text) const;

    QStringList m_texts;
};

/// "Jan" to "Dec", wrapping round. January is 0.
ListSpinBox* makeMonthSpinBox(const QString& name);

} // namespace platform
