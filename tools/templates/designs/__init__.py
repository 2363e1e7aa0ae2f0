"""The built-in template designs, one function per template (the function name is the id)."""

from designs import (events, fitness, food, home_services, print_web, professional, real_estate, retail, salon,
                     services)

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
]
