<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="utf-8" doctype-system="about:legacy-compat"/>

<xsl:template match="/">
  <html>
    <head>
      <meta charset="utf-8"/>
      <title>Career Team by Season Report</title>
      <xsl:call-template name="style"/>
    </head>
    <body>
      <h2>Career Team by Season Report</h2>
      <div class="team"><xsl:value-of select="socareer/team/@name"/></div>
      <xsl:call-template name="season-tables"><xsl:with-param name="seasons" select="socareer/totals/season"/></xsl:call-template>
      <xsl:call-template name="credit"/>
    </body>
  </html>
</xsl:template>

<!--CareerTables-->
</xsl:stylesheet>
