"""The built-in template designs, one function per template (the function name is the id)."""

from designs import (banners, events, fitness, food, home_services, print_more, print_web, professional, real_estate,
                     retail, salon, services, social)

DESIGNS = [
    *retail.DESIGNS,
    *food.DESIGNS,
    *events.DESIGNS,
    *services.DESIGNS,
    *real_estate.DESIGNS,
    *fitness.DESIGNS,
    *salon.DESIGNS,
    *home_services.DESIGNS,
    *professional.DESIGNS,
    *print_web.DESIGNS,
    *banners.DESIGNS,
    *social.DESIGNS,
    *print_more.DESIGNS,
]
