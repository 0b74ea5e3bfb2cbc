# Builds every deliverable; whatever loads controls depends on it.
add_custom_target(controls)
