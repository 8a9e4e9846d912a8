#pragma once

#include <QToolButton>

namespace tkrapim {

enum class Sign { FarBack, Back, Diamond, On, FarOn, Minus, Plus };

/// A flat button with a small sign in the colour of the text. The sign is drawn, as not every font has it.
/// It is for the mouse: the view that it belongs to has keys for the same.
class SignButton : public QToolButton {
public:
    SignButton(Sign sign, const QString& title, const QString& name);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Sign m_sign;
};

} // namespace tkrapim
