#pragma once
// A one-line label that shows as much of its text as fits, with an ellipsis
// in the middle of what does not: a long path keeps its start and its file
// name. text() stays the whole text, for the tooltip, accessibility and
// whoever reads the label.

#include <QLabel>

namespace chipshift {

class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace chipshift
