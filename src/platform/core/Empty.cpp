// Placeholder translation unit for modules that have no sources of their own yet.
