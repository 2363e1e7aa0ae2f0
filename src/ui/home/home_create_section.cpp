/*
 * Offers a row of preset canvas sizes to start a design from, closed by a card for a size of the
 * user's own. Clicks leave through the callbacks in actions_. The size cards sit in a one-row grid
 * that the two arrows page through, while the custom card stands beside the grid and so does not
 * scroll away. The grid's shown_changed signal keeps the arrows' enabled state in step.
 */
#include "ui/home/home_create_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "config/catalogues.h"
#include "services/design_sizes.h"
#include "ui/home/home_page_style.h"
#include "ui/widgets/card_grid.h"
#include "ui/widgets/design_card.h"

namespace maquetra {

namespace {

// Used for the size cards and the custom card alike, so that they match although only the former
// are in the grid.
const DesignCardMetrics kSizeCard{112, {96, 72}, 1};


DesignCard* size_card(const CanvasSize& size) {
  auto* card = new DesignCard(kSizeCard);
  card->setObjectName(QStringLiteral("sizeCard"));
  card->setText(size_caption(size.name, size.width, size.height));
  DesignCardLook look;
  look.page_aspect = QSize(size.width, size.height);
  look.title = size.name;
  look.caption = CreateDesignSection::tr("%1\u00D7%2 px").arg(size.width).arg(size.height);
  // The lookup goes by name, not by dimensions; a size without a matching preset keeps the default
  // page colours and gets no tool tip.
  if (const CanvasPreset* preset = find_canvas_preset(size.name)) {
    const SizeChannel channel = size_channel(*preset);
    const ChannelTint tint = channel_tint(channel);
    look.page_fill = tint.fill;
    look.page_line = tint.line;
    // Passing the three texts in one call fills the markers in a single pass, so a percent sign in
    // a size name is not taken for a marker.
    card->setToolTip(CreateDesignSection::tr("%1 \u00B7 %2 px \u00B7 %3")
                         .arg(size.name, size_text(size.width, size.height), size_channel_title(channel)));
  }
  card->set_look(look);
  return card;
}

}  // namespace

CreateDesignSection::CreateDesignSection(Actions actions, QWidget* parent)
    : QWidget(parent),
      actions_(std::move(actions)),
      sizes_(new CardGrid(1, true)),
      custom_(new DesignCard(kSizeCard)),
      back_(make_page_arrow("chevron-left", tr("Previous sizes"))),
      forward_(make_page_arrow("chevron-right", tr("More sizes"))) {
  setObjectName(QStringLiteral("createDesignSection"));
  QVBoxLayout* column = make_group_column(*this, tr("Create a design"), {back_, forward_});

  QList<DesignCard*> cards;
  for (const CanvasSize& size : start_page_sizes()) {
    DesignCard* card = size_card(size);
    connect(card, &QPushButton::clicked, this,
            [this, size] { actions_.launch(size.name, size.width, size.height); });
    cards.append(card);
  }

  custom_->setObjectName(QStringLiteral("customSizeCard"));
  custom_->setText(tr("Custom size"));
  custom_->setToolTip(tr("Any width and height, in pixels, millimetres or inches"));
  DesignCardLook custom_look;
  custom_look.page_aspect = QSize(4, 3);
  custom_look.dashed = true;
  custom_look.mark = QStringLiteral("+");
  custom_look.title = tr("Custom size");
  custom_look.caption = tr("Any size");
  custom_->set_look(custom_look);
  connect(custom_, &QPushButton::clicked, this, [this] { actions_.custom_size(); });
  // The custom card joins the list for this call only, so its title is fitted along with the
  // others; the grid below receives just the size cards.
  fit_title_lines(cards + QList<DesignCard*>{custom_});
  sizes_->set_cards({cards.begin(), cards.end()});

  auto* row = new QHBoxLayout;
  row->setSpacing(0);  // the strip ends on its own gap
  row->addWidget(sizes_, 1);
  row->addWidget(custom_, 0, Qt::AlignTop);
  column->addLayout(row);

  // A page is as many cards as there are columns: with 4 columns and card 4 shown first, back asks
  // for card 0 and forward for card 8.
  connect(back_, &QToolButton::clicked, this, [this] { sizes_->show_from(sizes_->first_shown() - sizes_->columns()); });
  connect(forward_, &QToolButton::clicked, this,
          [this] { sizes_->show_from(sizes_->first_shown() + sizes_->columns()); });
  connect(sizes_, &CardGrid::shown_changed, this, &CreateDesignSection::update_arrows);
  // The cards went into the grid before the signal was connected, so the arrows need this first
  // update by hand.
  update_arrows();
}

void CreateDesignSection::update_arrows() {
  back_->setEnabled(sizes_->can_page_back());
  forward_->setEnabled(sizes_->can_page_forward());
}

}  // namespace maquetra
