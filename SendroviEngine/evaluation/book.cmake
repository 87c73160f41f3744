target_sources(SendroviEngine PRIVATE
)
